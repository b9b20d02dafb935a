/*
 * Reads the doctor's command line and builds the text for --help. The parser goes through the
 * whole line even after an error or a request for help, so that --json and --lang still shape the
 * answer wherever they stand. It keeps the first error it meets.
 */
#include "tools/doctor/arguments.h"

#include <algorithm>

#include "tools/common/codes.h"
#include "tools/common/command_line.h"
#include "tools/common/display_text.h"
#include "tools/common/language.h"

namespace wardrift::doctor {

std::string usageText(const MessageCatalogue& messages, std::size_t width) {
  // At 40 columns an option's words still get 24, and the subtraction of the option column below
  // cannot wrap round.
  width = std::max<std::size_t>(width, 40);
  // Each line a message; an option's words wrap under its own column.
  constexpr std::size_t kOptionColumn = 16;
  std::string text;
  auto line = [&](std::string_view id, std::size_t indent) {
    text += wrapText(messages.format({id, {}}), width, 0, indent) + '\n';
  };
  line("usage", 7);
  for (std::string_view id : {"usage-what", "usage-without-game", "usage-dropped"}) line(id, 0);
  const std::pair<std::string_view, Message> options[] = {
      {"--json", {"usage-json", {}}},
      {"--lang CODE", {"usage-lang", {{"languages", languageCodes()}}}},
      {"--version", {"usage-version", {}}},
      {"-h, --help", {"usage-help", {}}},
  };
  for (const auto& [option, message] : options) {
    std::string column = "  " + std::string(option);
    column.resize(kOptionColumn, ' ');
    std::string words = wrapText(messages.format(message), width - kOptionColumn);
    // `<=` lets even empty words print one line, so the option's name is not lost. From the second
    // line on the column is blank.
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
  for (std::size_t at = 0; at < args.size(); ++at) {
    const std::string& arg = args[at];
    // The first of help and version wins over everything else; the rest of
    // the line is still read for --lang, the language to answer in.
    bool asked = parsed.action != DoctorArguments::Action::kExamine;
    if (options && asksForHelp(arg)) {
      if (!asked) parsed.action = DoctorArguments::Action::kHelp;
    } else if (options && arg == "--version") {
      if (!asked) parsed.action = DoctorArguments::Action::kVersion;
    } else if (options && arg == "--") {
      // From here on every test that needs `options` fails, so even "--help" is taken as a game's
      // path.
      options = false;
    } else if (options && arg == "--json") {
      parsed.json = true;
    } else if (options && (arg == "--lang" || arg.starts_with("--lang="))) {
      std::optional<std::string> code;
      if (arg != "--lang") {
        code = arg.substr(std::string_view("--lang=").size());
      } else if (at + 1 < args.size()) {
        // Takes the next argument whatever it looks like: in "--lang --json" the code is "--json",
        // and JSON is not switched on.
        code = args[++at];
      }
      // Set before the error test, so that a --lang after a wrong argument still picks the
      // language. The last --lang on the line counts.
      parsed.language = code ? languageNamed(*code) : std::nullopt;
      if (parsed.error) continue;
      if (!code || code->empty()) {
        parsed.error = doctorError(code::kUnknownOption,
                                   {"language-missing", {{"languages", languageCodes()}}});
      } else if (!parsed.language) {
        parsed.error = doctorError(
            code::kUnknownOption,
            {"unknown-language", {{"language", *code}, {"languages", languageCodes()}}});
      }
    } else if (parsed.error) {
      continue;  // a later --help, --json or --lang still counts
    } else if (options && arg.size() > 1 && arg.starts_with("-")) {
      // A lone "-" is too short to count as an option and goes to the games.
      parsed.error = doctorError(code::kUnknownOption, {"unknown-option", {{"option", arg}}});
    } else {
      parsed.games.push_back(arg);
    }
  }
  return parsed;
}

}  // namespace wardrift::doctor
