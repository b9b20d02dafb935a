// The doctor's command line.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/common/message.h"
#include "tools/doctor/doctor_error.h"

namespace wardrift::doctor {

struct DoctorArguments {
  enum class Action { kExamine, kHelp, kVersion };
  Action action = Action::kExamine;
  bool json = false;                         // also on a line with an error: then it, too, is JSON
  std::optional<std::string_view> language;  // as --lang names it; none: the system's
  // The games' executables or folders, or files and folders in them, as
  // given; none: look for the game beside the doctor.
  std::vector<std::string> games;
  std::optional<DoctorError> error;  // the first argument that is wrong
};

// Help and version win over everything else on the line. "--" ends the
// options, for a game whose name begins with '-'. --lang takes a language's
// code as the next argument or after '='.
DoctorArguments parseArguments(std::span<const std::string> args);

// What --help prints, in the messages' language, wrapped to `width`.
std::string usageText(const MessageCatalogue& messages, std::size_t width);

}  // namespace wardrift::doctor
