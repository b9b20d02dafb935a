// What both tools share of their command lines: the parsed arguments or the
// one error that stops them, and the arguments that ask for help.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace wardrift {

struct ArgumentError {
  std::string message;  // names the argument that is wrong
};

template <class Arguments>
using ParsedArguments = std::variant<Arguments, ArgumentError>;

// -h and --help, and on Windows /? as its own programs take it.
bool asksForHelp(std::string_view arg);

}  // namespace wardrift
