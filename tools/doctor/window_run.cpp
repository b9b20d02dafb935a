/*
 * Parses the arguments once, then uses them both to pick the messages and to get the answer, whose
 * outcomes, joined text and exit code make up the WindowRun.
 */
#include "tools/doctor/window_run.h"

#include "tools/doctor/arguments.h"
#include "tools/doctor/doctor.h"

namespace wardrift::doctor {

WindowRun runForWindow(const std::vector<std::string>& args, const ToolContext& context) {
  DoctorArguments arguments = parseArguments(args);
  const MessageCatalogue& messages = playersMessages(arguments, context);
  Answer given = answer(arguments, context, messages);
  return {windowOf(given.outcomes, given.result.out + given.result.err, messages),
          given.result.exitCode};
}

}  // namespace wardrift::doctor
