#include "tools/doctor/arguments.h"

#include "tools/common/codes.h"
#include "tools/common/command_line.h"
#include "tools/common/language.h"

namespace wardrift::doctor {

std::string usage() {
  return "usage: wardrift-doctor [--json] [--lang CODE] [GAME.EXE | GAME-FOLDER | "
         "FILE-IN-A-GAME-FOLDER]...\n"
         "Tells whether Wardrift will work in this copy of the game, and if not, what to do.\n"
         "Without GAME, looks for the game's executable beside the doctor and in the folder "
         "above.\n"
         "A file or folder in a game's folder (the plug-in, the shop file, data) stands for the\n"
         "game; several games are examined in turn.\n"
         "  --json        the findings as one JSON object a game, one line each (for bad input "
         "too), in English\n"
         "  --lang CODE   the text in this language instead of the system's: " +
         languageCodes() +
         "\n"
         "  --version     the doctor's version\n"
         "  -h, --help    this text\n"
         "Exit code: 0 ready, 1 Wardrift will not work yet or only in the default outfit,\n"
         "2 not the game or bad input.\n";
}

DoctorArguments parseArguments(std::span<const std::string> args) {
  DoctorArguments parsed;
  bool options = true;
  for (std::size_t at = 0; at < args.size(); ++at) {
    const std::string& arg = args[at];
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
    } else if (options && (arg == "--lang" || arg.starts_with("--lang="))) {
      std::optional<std::string> code;
      if (arg != "--lang") {
        code = arg.substr(std::string_view("--lang=").size());
      } else if (at + 1 < args.size()) {
        code = args[++at];
      }
      parsed.language = code ? languageNamed(*code) : std::nullopt;
      if (!code) {
        parsed.error = doctorError(code::kUnknownOption,
                                   {"language-missing", {{"languages", languageCodes()}}});
      } else if (!parsed.language) {
        parsed.error = doctorError(
            code::kUnknownOption,
            {"unknown-language", {{"language", *code}, {"languages", languageCodes()}}});
      }
    } else if (options && arg.size() > 1 && arg.starts_with("-")) {
      parsed.error = doctorError(code::kUnknownOption, {"unknown-option", {{"option", arg}}});
    } else {
      parsed.games.push_back(arg);
    }
  }
  return parsed;
}

}  // namespace wardrift::doctor
