// wardrift-catalogue from its arguments to its exit status.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace wardrift {

inline constexpr int kExitDone = 0;
inline constexpr int kExitOutputFailed = 1;  // writing to stdout failed
inline constexpr int kExitNotClean = 1;      // --check: notes or lines not taken
inline constexpr int kExitBadInput = 2;      // a bad argument, or FILE or TABLE unreadable

// How the text forms (report, --check, --why, --help, --version) end their
// lines: "\r\n" for Windows users. --picks and --draw always end with LF.
inline constexpr std::string_view kLf = "\n";
inline constexpr std::string_view kCrLf = "\r\n";

// Runs the tool on the arguments after the program name. Results go to
// `out`, a single error line to `err`.
int runCatalogueTool(const std::vector<std::string>& args, std::FILE* out, std::FILE* err,
                     std::string_view textLineEnd = kLf);

}  // namespace wardrift
