// wardrift-catalogue from its arguments to its exit status.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tools/common/exit_codes.h"
#include "tools/common/text_output.h"

namespace wardrift {

// Runs the tool on the arguments after the program name. Results go to
// `out`, a single error line to `err`. The text forms (report, --check,
// --why, --help, --version) end their lines with `textLineEnd`; --picks and
// --draw always with LF. Returns one of the exit codes of exit_codes.h.
int runCatalogueTool(const std::vector<std::string>& args, std::FILE* out, std::FILE* err,
                     std::string_view textLineEnd = kLf);

}  // namespace wardrift
