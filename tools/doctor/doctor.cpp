#include "tools/doctor/doctor.h"

#include <algorithm>
#include <new>
#include <optional>
#include <set>

#include "tools/common/codes.h"
#include "tools/common/display_text.h"
#include "tools/common/exit_codes.h"
#include "tools/common/language.h"
#include "tools/common/one_line_error.h"
#include "tools/common/wardrift_version.h"
#include "tools/doctor/arguments.h"
#include "tools/doctor/examination.h"
#include "tools/doctor/game_search.h"
#include "tools/doctor/json_report.h"
#include "tools/doctor/messages.h"
#include "tools/doctor/text_report.h"

namespace wardrift::doctor {
namespace {

constexpr std::string_view kTool = "wardrift-doctor";

// Input the doctor cannot use: its sentence on standard error, wrapped to
// the console's width, and for --json one line there and the same as a JSON
// object, so that every game given gives one.
void refuse(const DoctorError& error, bool json, const MessageCatalogue& messages,
            std::size_t width, ToolResult& result) {
  result.exitCode = kExitBadInput;
  std::string line = oneLineError(kTool, shownText(messages.format(error.finding.message)));
  line.pop_back();  // its line end
  result.err += (json ? line : wrapText(line, width, 0, 2)) + '\n';
  if (json) result.out += jsonError(error, englishMessages());
}

ToolResult printed(std::string out) {
  ToolResult result;
  result.out = std::move(out);
  return result;
}

// Each game given in turn, each examined once however many of its files
// were given; the exit code the heaviest of them all.
void examineEach(const DoctorArguments& arguments, const ToolContext& context,
                 const MessageCatalogue& messages, ToolResult& result) {
  std::vector<std::optional<std::string>> given(arguments.games.begin(), arguments.games.end());
  if (given.empty()) given.emplace_back();
  std::set<std::string> examined;
  for (const std::optional<std::string>& game : given) {
    try {
      FoundGame found = findGame(game, context.programPath);
      if (!examined.insert(found.executable).second) continue;
      Examination examination = examineGame(std::move(found));
      result.exitCode = std::max(result.exitCode, exitCodeOf(examination.verdict));
      if (arguments.json) {
        result.out += jsonReport(examination, englishMessages());
      } else {
        if (!result.out.empty()) result.out += '\n';
        result.out += textReport(examination, messages, context.outputWidth);
      }
    } catch (const DoctorError& error) {
      refuse(error, arguments.json, messages, context.outputWidth, result);
    }
  }
}

ToolResult run(const DoctorArguments& arguments, const ToolContext& context,
               const MessageCatalogue& messages) {
  switch (arguments.action) {
    case DoctorArguments::Action::kHelp:
      return printed(usageText(messages, context.outputWidth));
    case DoctorArguments::Action::kVersion:
      return printed(versionLine(kTool));
    case DoctorArguments::Action::kExamine:
      break;
  }
  ToolResult result;
  result.forPrograms = arguments.json;
  if (arguments.error) {
    refuse(*arguments.error, arguments.json, messages, context.outputWidth, result);
    return result;
  }
  try {
    examineEach(arguments, context, messages, result);
  } catch (const std::bad_alloc&) {
    // What was written is dropped: a report cut short says too little.
    result.out.clear();
    refuse(doctorError(code::kOutOfMemory, {"out-of-memory", {}}), arguments.json, messages,
           context.outputWidth, result);
  }
  return result;
}

}  // namespace

// The player reads the language --lang names, else the system's; programs
// read the JSON in English whatever the language.
ToolResult runDoctor(const std::vector<std::string>& args, const ToolContext& context) {
  DoctorArguments arguments = parseArguments(args);
  const MessageCatalogue& messages =
      messagesIn(arguments.language.value_or(chosenLanguage(context.systemLanguages)));
  ToolResult result = run(arguments, context, messages);
  result.closePrompt = messages.format({"press-enter", {}});
  return result;
}

}  // namespace wardrift::doctor
