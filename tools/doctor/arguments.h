// The doctor's command line.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace wardrift::doctor {

struct DoctorArguments {
  enum class Action { kExamine, kHelp, kVersion };
  Action action = Action::kExamine;
  bool json = false;
  std::optional<std::string> game;  // the game's executable or folder; none: look for it
};

struct ParsedArguments {
  std::optional<DoctorArguments> arguments;
  std::string error;  // one line naming what is wrong, when there are no arguments
};

// Help and version win over everything else on the line. "--" ends the
// options, for a game whose name begins with '-'.
ParsedArguments parseArguments(std::span<const std::string> args);

extern const char* const kUsage;

}  // namespace wardrift::doctor
