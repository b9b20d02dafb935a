#include "tools/doctor/doctor.h"

#include <exception>
#include <new>

#include "tools/common/exit_codes.h"
#include "tools/common/one_line_error.h"
#include "tools/common/wardrift_version.h"
#include "tools/doctor/arguments.h"
#include "tools/doctor/examination.h"
#include "tools/doctor/game_search.h"
#include "tools/doctor/json_report.h"
#include "tools/doctor/text_report.h"
#include "tools/doctor/verdict.h"

namespace wardrift::doctor {
namespace {

constexpr std::string_view kTool = "wardrift-doctor";

// Input the doctor cannot use: one line on standard error, and for --json
// the same reason as a JSON object, so that every run gives one.
int refuse(const std::string& why, bool json, std::ostream& out, std::ostream& err) {
  err << oneLineError(kTool, why);
  if (json) writeJsonError(why, out);
  return kExitBadInput;
}

int examine(const DoctorArguments& arguments, const std::string& program, std::ostream& out,
            std::ostream& err) {
  GameSearch search = findGame(arguments.game, program);
  if (!search.game) return refuse(search.error, arguments.json, out, err);
  Examination examination = examineGame(std::move(*search.game));
  if (arguments.json) {
    writeJsonReport(examination, out);
  } else {
    writeTextReport(examination, out);
  }
  return exitCodeOf(examination.verdict);
}

int run(std::span<const std::string> args, const std::string& program, std::ostream& out,
        std::ostream& err) {
  ParsedArguments<DoctorArguments> parsed = parseArguments(args);
  if (auto* error = std::get_if<ArgumentError>(&parsed)) {
    return refuse(error->message, asksForJson(args), out, err);
  }
  const DoctorArguments& arguments = std::get<DoctorArguments>(parsed);
  switch (arguments.action) {
    case DoctorArguments::Action::kHelp:
      out << kUsage;
      return kExitDone;
    case DoctorArguments::Action::kVersion:
      out << versionLine(kTool);
      return kExitDone;
    case DoctorArguments::Action::kExamine:
      break;
  }
  try {
    return examine(arguments, program, out, err);
  } catch (const std::bad_alloc&) {
    return refuse("out of memory", arguments.json, out, err);
  } catch (const std::exception& e) {
    return refuse(e.what(), arguments.json, out, err);
  }
}

}  // namespace

int runDoctor(std::span<const std::string> args, const std::string& program, std::ostream& out,
              std::ostream& err) {
  int code = run(args, program, out, err);
  if (!out.flush()) {
    err << oneLineError(kTool, "cannot write to standard output");
    return kExitOutputFailed;
  }
  return code;
}

}  // namespace wardrift::doctor
