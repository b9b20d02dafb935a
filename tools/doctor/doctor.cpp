/*
 * Takes the doctor from command-line arguments to text, JSON and an exit code. runDoctor parses
 * the arguments and picks the player's catalogue, then run either prints help or version or hands
 * over to answer. There examineAsAsked turns each game into an examination or an error, and
 * reportOf renders these outcomes in the same order. Errors travel as thrown DoctorError values
 * until they become outcomes, so one unusable game does not stop the others.
 */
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
  // Assigned without comparing, while examinations take the maximum: this relies on bad input
  // being the highest exit code. After it, a ready game's 0 leaves the 2 in place.
  result.exitCode = kExitBadInput;
  std::string line = oneLineError(kTool, shownText(messages.format(error.finding.message)));
  // wrapText gets the bare sentence; the line end is added back below for both forms.
  line.pop_back();  // its line end
  result.err += (json ? line : wrapText(line, width, 0, 2)) + '\n';
  if (json) result.out += jsonError(error, englishMessages());
}

ToolResult printed(std::string out) {
  ToolResult result;
  result.out = std::move(out);
  return result;
}

// Each game given in turn (none: the one beside the doctor), each examined
// once however many of its files were given.
std::vector<Outcome> examineAsAsked(const DoctorArguments& arguments,
                                    const std::string& programPath) {
  if (arguments.error) return {*arguments.error};
  std::vector<std::optional<std::string>> given(arguments.games.begin(), arguments.games.end());
  // An empty optional stands for "no game named", so the loop below runs at least once and the
  // answer has at least one outcome.
  if (given.empty()) given.emplace_back();
  std::vector<Outcome> outcomes;
  std::set<std::string> examined;
  for (const std::optional<std::string>& game : given) {
    try {
      FoundGame found = findGame(game, programPath);
      // The path is stored before found is moved from on the next line. Two files of one game lead
      // to the same executable: the second insert reports false and adds no outcome.
      if (!examined.insert(found.executable).second) continue;
      outcomes.emplace_back(examineGame(std::move(found)));
    } catch (const DoctorError& error) {
      // Caught inside the loop, so the remaining games are still examined. Running out of memory
      // is not caught here and ends the whole loop.
      outcomes.emplace_back(error);
    }
  }
  return outcomes;
}

ToolResult reportOf(const std::vector<Outcome>& outcomes, bool json, const ToolContext& context,
                    const MessageCatalogue& messages) {
  ToolResult result;
  result.forPrograms = json;
  for (const Outcome& outcome : outcomes) {
    if (const auto* error = std::get_if<DoctorError>(&outcome)) {
      refuse(*error, json, messages, context.outputWidth, result);
      continue;
    }
    const Examination& examination = std::get<Examination>(outcome);
    result.exitCode = std::max(result.exitCode, exitCodeOf(examination.verdict));
    if (json) {
      result.out += jsonReport(examination, englishMessages());
    } else {
      // The blank line goes between text reports only. Errors in text mode write to err, so a
      // report that follows one still starts without it.
      if (!result.out.empty()) result.out += '\n';
      result.out += textReport(examination, messages, context.outputWidth);
    }
  }
  return result;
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
  return answer(arguments, context, messages).result;
}

}  // namespace

ToolResult runDoctor(const std::vector<std::string>& args, const ToolContext& context) {
  DoctorArguments arguments = parseArguments(args);
  const MessageCatalogue& messages = playersMessages(arguments, context);
  ToolResult result = run(arguments, context, messages);
  result.closePrompt = messages.format({"press-enter", {}});
  return result;
}

Answer answer(const DoctorArguments& arguments, const ToolContext& context,
              const MessageCatalogue& messages) {
  Answer given;
  try {
    given.outcomes = examineAsAsked(arguments, context.programPath);
    given.result = reportOf(given.outcomes, arguments.json, context, messages);
  } catch (const std::bad_alloc&) {
    // Both fields are replaced, so outcomes and result tell of the same single error and no
    // earlier game remains in either.
    given.outcomes = {doctorError(code::kOutOfMemory, {"out-of-memory", {}})};
    given.result = reportOf(given.outcomes, arguments.json, context, messages);
  }
  return given;
}

// The player reads the language --lang names, else the system's; programs
// read the JSON in English whatever the language.
const MessageCatalogue& playersMessages(const DoctorArguments& arguments,
                                        const ToolContext& context) {
  // value_or evaluates its argument first, so the system's languages are looked up even when
  // --lang decides.
  return messagesIn(arguments.language.value_or(chosenLanguage(context.systemLanguages)));
}

}  // namespace wardrift::doctor
