// The error line both tools end with on standard error.
#pragma once

#include <string>
#include <string_view>

namespace wardrift {

// "TOOL: MESSAGE" and a line feed. A name from the command line or a path may
// hold a line break; it becomes a space, so that the error stays one line.
std::string oneLineError(std::string_view tool, std::string_view message);

}  // namespace wardrift
