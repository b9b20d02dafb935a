#include "tools/doctor/window_run.h"

#include "tools/doctor/arguments.h"
#include "tools/doctor/doctor.h"

namespace wardrift::doctor {

WindowRun runForWindow(const std::vector<std::string>& args, const ToolContext& context,
                       const MessageCatalogue& messages) {
  Answer given = answer(parseArguments(args), context, messages);
  return {windowOf(given.outcomes, given.result.out + given.result.err, messages),
          given.result.exitCode};
}

}  // namespace wardrift::doctor
