// wardrift-catalogue from its arguments to its exit status.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace wardrift {

inline constexpr int kExitDone = 0;
inline constexpr int kExitOutputFailed = 1;  // writing to stdout failed
inline constexpr int kExitBadInput = 2;      // a bad argument, or FILE or TABLE unreadable

// Runs the tool on the arguments after the program name. Results go to
// `out`, a single error line to `err`.
int runCatalogueTool(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

}  // namespace wardrift
