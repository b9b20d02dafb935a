#include "tools/doctor/doctor.h"

#include <new>

#include "tools/common/codes.h"
#include "tools/common/display_text.h"
#include "tools/common/exit_codes.h"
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
  result.err = errorLine(error, messages);
  if (json) result.out = jsonError(error, messages);
  return result;
}

ToolResult printed(std::string out) {
  ToolResult result;
  result.out = std::move(out);
  return result;
}

ToolResult examined(const DoctorArguments& arguments, const Examination& examination,
                    const ToolContext& context, const MessageCatalogue& messages) {
  ToolResult result;
  result.exitCode = exitCodeOf(examination.verdict);
  result.forPrograms = arguments.json;
  result.out = arguments.json ? jsonReport(examination, messages)
                              : textReport(examination, messages, context.outputWidth);
  return result;
}

}  // namespace

ToolResult runDoctor(const std::vector<std::string>& args, const ToolContext& context) {
  const MessageCatalogue& messages = englishMessages();
  DoctorArguments arguments = parseArguments(args);
  switch (arguments.action) {
    case DoctorArguments::Action::kHelp:
      return printed(kUsage);
    case DoctorArguments::Action::kVersion:
      return printed(versionLine(kTool));
    case DoctorArguments::Action::kExamine:
      break;
  }
  std::variant<Examination, DoctorError> outcome = examineAsAsked(arguments, context.programPath);
  if (const auto* error = std::get_if<DoctorError>(&outcome)) {
    return refused(*error, arguments.json, messages);
  }
  return examined(arguments, std::get<Examination>(outcome), context, messages);
}

std::variant<Examination, DoctorError> examineAsAsked(const DoctorArguments& arguments,
                                                      const std::string& programPath) {
  if (arguments.error) return *arguments.error;
  try {
    return examineGame(findGame(arguments.game, programPath));
  } catch (const DoctorError& error) {
    return error;
  } catch (const std::bad_alloc&) {
    return doctorError(code::kOutOfMemory, {"out-of-memory", {}});
  }
}

std::string errorLine(const DoctorError& error, const MessageCatalogue& messages) {
  return oneLineError(kTool, shownText(messages.format(error.finding.message)));
}

}  // namespace wardrift::doctor
