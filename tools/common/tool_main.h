// The entry of both tools: everything around a tool's own run.
#pragma once

#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/common/tool_result.h"

namespace wardrift {

// A tool's run on its arguments (after the program's name, as UTF-8), with
// standard output to write to: its exit code.
using ToolRun = std::function<int(const std::vector<std::string>& args, std::FILE* out)>;
// Whether the arguments ask for output meant for programs, which never waits
// for Enter.
using ForPrograms = std::function<bool(const std::vector<std::string>& args)>;

// Runs the tool as its main() (wmain on Windows, where only the wide entry
// point gets every character of the command line): standard output in binary
// mode, for the tool's own line ends; on Windows a console's output as UTF-8
// and, in a console of the tool's own, "Press Enter to close" at the end;
// and the last catch.
#ifdef _WIN32
int toolMain(std::string_view tool, int argc, wchar_t** argv, const ToolRun& run,
             const ForPrograms& forPrograms);
#else
int toolMain(std::string_view tool, int argc, char** argv, const ToolRun& run,
             const ForPrograms& forPrograms);
#endif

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

// Runs `run`; anything it throws becomes one line on standard error and exit
// code 2 instead of an end through std::terminate.
int runWithLastCatch(std::string_view tool, const std::function<int()>& run);

}  // namespace wardrift
