#include "tools/doctor/arguments.h"

#include <algorithm>

#include "tools/common/codes.h"
#include "tools/common/command_line.h"
#include "tools/common/display_text.h"

namespace wardrift::doctor {

std::string usageText(const MessageCatalogue& messages, std::size_t width) {
  width = std::max<std::size_t>(width, 40);
  // Each line a message; an option's words wrap under its own column.
  constexpr std::size_t kOptionColumn = 16;
  std::string text;
  auto line = [&](std::string_view id, std::size_t indent) {
    text += wrapText(messages.format({id, {}}), width, 0, indent) + '\n';
  };
  line("usage", 7);
  for (std::string_view id : {"usage-what", "usage-without-game", "usage-dropped"}) line(id, 0);
  for (const auto& [option, id] : {std::pair{"--json", "usage-json"},
                                   {"--version", "usage-version"},
                                   {"-h, --help", "usage-help"}}) {
    std::string column = "  " + std::string(option);
    column.resize(kOptionColumn, ' ');
    std::string words = wrapText(messages.format({id, {}}), width - kOptionColumn);
    for (std::size_t at = 0; at <= words.size();) {
      std::size_t end = std::min(words.find('\n', at), words.size());
      text += column + words.substr(at, end - at) + '\n';
      column.assign(kOptionColumn, ' ');
      at = end + 1;
    }
  }
  line("usage-exit", 0);
  return text;
}

DoctorArguments parseArguments(std::span<const std::string> args) {
  DoctorArguments parsed;
  bool options = true;
  for (const std::string& arg : args) {
    if (options && asksForHelp(arg)) {
      parsed.action = DoctorArguments::Action::kHelp;
      return parsed;
    }
    if (options && arg == "--version") {
      parsed.action = DoctorArguments::Action::kVersion;
      return parsed;
    }
    if (options && arg == "--") {
      options = false;
    } else if (options && arg == "--json") {
      parsed.json = true;
    } else if (parsed.error) {
      continue;  // a later --help or --json still counts
    } else if (options && arg.size() > 1 && arg.starts_with("-")) {
      parsed.error = doctorError(code::kUnknownOption, {"unknown-option", {{"option", arg}}});
    } else {
      parsed.games.push_back(arg);
    }
  }
  return parsed;
}

}  // namespace wardrift::doctor
