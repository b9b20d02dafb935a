// wardrift-catalogue from its arguments to its result.
#pragma once

#include <string>
#include <vector>

#include "tools/common/tool_result.h"

namespace wardrift {

// Runs the tool on the arguments after the program name: the text forms
// (report, --check, --why, --help, --version, --json) with the platform's
// line ends, --picks and --draw always with LF; a single error line on
// standard error; one of the exit codes of exit_codes.h.
ToolResult runCatalogueTool(const std::vector<std::string>& args, const ToolContext& context = {});

}  // namespace wardrift
