// The doctor's command line.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tools/common/command_line.h"

namespace wardrift::doctor {

struct DoctorArguments {
  enum class Action { kExamine, kHelp, kVersion };
  Action action = Action::kExamine;
  bool json = false;
  // The language of the text, as --lang names it; none: the system's.
  std::optional<std::string_view> language;
  std::optional<std::string> game;  // the game's executable or folder; none: look for it
};

// Help and version win over everything else on the line. "--" ends the
// options, for a game whose name begins with '-'. --lang takes a language's
// code as the next argument or after '='.
ParsedArguments<DoctorArguments> parseArguments(std::span<const std::string> args);

// Whether --json is among the options, also on a line that does not parse:
// then the error, too, is given as JSON.
bool asksForJson(std::span<const std::string> args);

extern const char* const kUsage;

}  // namespace wardrift::doctor
