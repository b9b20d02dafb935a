#include "tools/doctor/window_run.h"

#include <exception>
#include <new>
#include <sstream>

#include "tools/common/exit_codes.h"
#include "tools/common/one_line_error.h"
#include "tools/doctor/arguments.h"
#include "tools/doctor/game_search.h"
#include "tools/doctor/text_report.h"

namespace wardrift::doctor {
namespace {

WindowRun refusal(const std::string& why, const MessageCatalogue& words) {
  return {windowOfRefusal(why, oneLineError("wardrift-doctor", why), words), kExitBadInput};
}

WindowRun examine(const DoctorArguments& arguments, const std::string& program,
                  const MessageCatalogue& words) {
  GameSearch search = findGame(arguments.game, program);
  if (!search.game) return refusal(search.error, words);
  Examination examination = examineGame(std::move(*search.game));
  std::ostringstream report;
  writeTextReport(examination, report);
  return {windowOf(examination, report.str(), words), exitCodeOf(examination.verdict)};
}

}  // namespace

WindowRun runForWindow(std::span<const std::string> args, const std::string& program,
                       const MessageCatalogue& words) {
  ParsedArguments<DoctorArguments> parsed = parseArguments(args);
  if (auto* error = std::get_if<ArgumentError>(&parsed)) return refusal(error->message, words);
  try {
    return examine(std::get<DoctorArguments>(parsed), program, words);
  } catch (const std::bad_alloc&) {
    return refusal("out of memory", words);
  } catch (const std::exception& e) {
    return refusal(e.what(), words);
  }
}

}  // namespace wardrift::doctor
