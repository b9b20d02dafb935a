#include "tools/doctor/window_run.h"

#include <variant>

#include "tools/common/exit_codes.h"
#include "tools/doctor/arguments.h"
#include "tools/doctor/doctor.h"
#include "tools/doctor/text_report.h"

namespace wardrift::doctor {

WindowRun runForWindow(const std::vector<std::string>& args, const ToolContext& context,
                       const MessageCatalogue& messages) {
  std::variant<Examination, DoctorError> outcome =
      examineAsAsked(parseArguments(args), context.programPath);
  if (const auto* error = std::get_if<DoctorError>(&outcome)) {
    return {windowOf(*error, errorLine(*error, messages), messages), kExitBadInput};
  }
  const Examination& examination = std::get<Examination>(outcome);
  return {windowOf(examination, textReport(examination, messages, context.outputWidth), messages),
          exitCodeOf(examination.verdict)};
}

}  // namespace wardrift::doctor
