#include "tools/doctor/doctor.h"

#include <new>

#include "tools/common/exit_codes.h"
#include "tools/common/offline_host.h"
#include "tools/common/one_line_error.h"
#include "tools/common/wardrift_version.h"
#include "tools/doctor/arguments.h"
#include "tools/doctor/examine_catalogue.h"
#include "tools/doctor/examine_image.h"
#include "tools/doctor/examine_install.h"
#include "tools/doctor/game_folder.h"
#include "tools/doctor/game_search.h"
#include "tools/doctor/json_report.h"
#include "tools/doctor/pe_image.h"
#include "tools/doctor/read_file.h"
#include "tools/doctor/text_report.h"
#include "tools/doctor/verdict.h"

namespace wardrift::doctor {
namespace {

constexpr std::string_view kTool = "wardrift-doctor";

int refuse(const std::string& why, std::ostream& err) {
  err << oneLineError(kTool, why);
  return kExitBadInput;
}

// Every file whose bytes the doctor took in, in the order it read them.
std::vector<std::string> filesRead(const DoctorFindings& findings) {
  std::vector<std::string> files{findings.executable};
  if (findings.catalogue.found) files.push_back(findings.catalogue.path);
  for (const auto* libraries : {&findings.install.pluginCopies, &findings.install.loaders}) {
    for (const LibraryFile& library : *libraries) {
      if (library.kind != LibraryKind::kFolder && library.kind != LibraryKind::kUnreadable) {
        files.push_back(library.path);
      }
    }
  }
  return files;
}

int examine(const std::string& executable, bool json, std::ostream& out, std::ostream& err) {
  FileReadResult file = readExecutableFile(executable);
  if (!file.bytes) return refuse(file.error, err);
  PeReadResult pe = readPeImage(*file.bytes);
  if (!pe.image) return refuse(executable + ": " + pe.error, err);
  file.bytes.reset();  // only the laid-out image is needed from here on

  OfflineHost host;
  host.useCodeImage(std::move(pe.image->bytes), pe.image->base);
  DoctorFindings findings{executable,
                          examineImage(host),
                          examineCatalogue(shopFilePlace(executable)),
                          examineInstall(executable),
                          {}};
  findings.filesRead = filesRead(findings);
  if (json) {
    writeJsonReport(findings, out);
  } else {
    writeTextReport(findings, out);
  }
  return exitCodeOf(decideVerdict(findings));
}

int run(std::span<const std::string> args, const std::string& program, std::ostream& out,
        std::ostream& err) {
  ParsedArguments<DoctorArguments> parsed = parseArguments(args);
  if (auto* error = std::get_if<ArgumentError>(&parsed)) return refuse(error->message, err);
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
  GameSearch game = findGame(arguments.game, program);
  if (!game.executable) return refuse(game.error, err);
  try {
    return examine(*game.executable, arguments.json, out, err);
  } catch (const std::bad_alloc&) {
    return refuse(*game.executable + ": out of memory", err);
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
