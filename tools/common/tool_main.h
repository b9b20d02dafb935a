// The entry of both tools: the command line as UTF-8, and a last catch.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wardrift {

// The arguments after the program's name, as UTF-8. Windows gives any
// character only to the wide entry point (wmain); elsewhere they are taken
// as they are.
#ifdef _WIN32
std::vector<std::string> utf8Arguments(int argc, wchar_t** argv);
#else
std::vector<std::string> utf8Arguments(int argc, char** argv);
#endif

// Runs the tool; anything it throws becomes one line on standard error and
// exit code 2 instead of an end through std::terminate.
int runWithLastCatch(std::string_view tool, const std::function<int()>& run);

}  // namespace wardrift
