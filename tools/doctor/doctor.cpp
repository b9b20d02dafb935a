#include "tools/doctor/doctor.h"

#include <new>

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

// Input the doctor cannot use: one line on standard error, and for --json
// the same as a JSON object, so that every run gives one.
ToolResult refused(const DoctorError& error, bool json, const MessageCatalogue& messages) {
  ToolResult result;
  result.exitCode = kExitBadInput;
  result.forPrograms = json;
  result.err = oneLineError(kTool, shownText(messages.format(error.finding.message)));
  if (json) result.out = jsonError(error, englishMessages());
  return result;
}

ToolResult printed(std::string out) {
  ToolResult result;
  result.out = std::move(out);
  return result;
}

ToolResult examined(const DoctorArguments& arguments, const ToolContext& context,
                    const MessageCatalogue& messages) {
  Examination examination = examineGame(findGame(arguments.game, context.programPath));
  ToolResult result;
  result.exitCode = exitCodeOf(examination.verdict);
  result.forPrograms = arguments.json;
  result.out = arguments.json ? jsonReport(examination, englishMessages())
                              : textReport(examination, messages, context.outputWidth);
  return result;
}

ToolResult run(const DoctorArguments& arguments, const ToolContext& context,
               const MessageCatalogue& messages) {
  switch (arguments.action) {
    case DoctorArguments::Action::kHelp:
      return printed(usage());
    case DoctorArguments::Action::kVersion:
      return printed(versionLine(kTool));
    case DoctorArguments::Action::kExamine:
      break;
  }
  if (arguments.error) return refused(*arguments.error, arguments.json, messages);
  try {
    return examined(arguments, context, messages);
  } catch (const DoctorError& error) {
    return refused(error, arguments.json, messages);
  } catch (const std::bad_alloc&) {
    return refused(doctorError(code::kOutOfMemory, {"out-of-memory", {}}), arguments.json,
                   messages);
  }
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
