// The entry of both tools: everything around a tool's own run.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/common/tool_result.h"

namespace wardrift {

// The one shell of both tools, as their main() (wmain on Windows, where only
// the wide entry point gets every character of the command line): the
// arguments as UTF-8, `run` once inside the last catch, its output and error
// written once with the line ends it asks for, exit code
// `exitCodeIfUnwritten` when standard output cannot be written, and on
// Windows, in a console of the tool's own, "Press Enter to close".
#ifdef _WIN32
int toolMain(std::string_view tool, int argc, wchar_t** argv, const ToolRunFn& run);
#else
int toolMain(std::string_view tool, int argc, char** argv, const ToolRunFn& run);
#endif

// The last catch of a run: what a run throws becomes an error line, with
// "out of memory" for memory exhausted and never an exception's type name.
ToolResult resultOfFailure(std::string_view tool, std::exception_ptr failure);

}  // namespace wardrift
