#include "tools/doctor/arguments.h"

#include "tools/common/language.h"

namespace wardrift::doctor {

const char* const kUsage =
    "usage: wardrift-doctor [--json] [GAME.EXE | GAME-FOLDER]\n"
    "Tells whether Wardrift will work in this copy of the game, and if not, what to do.\n"
    "Without GAME, looks for the game's executable beside the doctor and in the folder above.\n"
    "  --json        the findings as one JSON object (for bad input too)\n"
    "  --version     the doctor's version\n"
    "  -h, --help    this text\n"
    "Exit code: 0 ready, 1 Wardrift will not work yet or only in the default outfit,\n"
    "2 not the game or bad input.\n";

bool asksForJson(std::span<const std::string> args) {
  for (const std::string& arg : args) {
    if (arg == "--") return false;
    if (arg == "--json") return true;
  }
  return false;
}

ParsedArguments<DoctorArguments> parseArguments(std::span<const std::string> args) {
  DoctorArguments parsed;
  std::string error;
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
    if (!error.empty()) continue;  // a later --help still wins
    if (options && arg == "--") {
      options = false;
    } else if (options && arg == "--json") {
      parsed.json = true;
    } else if (options && (arg == "--lang" || arg.starts_with("--lang="))) {
      std::optional<std::string> code;
      if (arg != "--lang") {
        code = arg.substr(std::string_view("--lang=").size());
      } else if (at + 1 < args.size()) {
        code = args[++at];
      }
      parsed.language = code ? languageNamed(*code) : std::nullopt;
      if (!parsed.language) {
        error = (code ? "unknown language " + *code + " for --lang" : "--lang without a language") +
                " (the languages: " + languageCodes() + ")";
      }
    } else if (options && arg.size() > 1 && arg.starts_with("-")) {
      error = "unknown option " + arg + " (--help lists the options)";
    } else if (parsed.game) {
      error = "one game at a time: " + arg + " is a second one after " + *parsed.game;
    } else {
      parsed.game = arg;
    }
  }
  if (!error.empty()) return ArgumentError{error};
  return parsed;
}

}  // namespace wardrift::doctor
