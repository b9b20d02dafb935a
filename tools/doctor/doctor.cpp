#include "tools/doctor/doctor.h"

#include <cstdio>
#include <new>

#include "tools/common/offline_host.h"
#include "tools/doctor/examine_catalogue.h"
#include "tools/doctor/examine_image.h"
#include "tools/doctor/game_folder.h"
#include "tools/doctor/json_report.h"
#include "tools/doctor/pe_image.h"
#include "tools/doctor/read_file.h"
#include "tools/doctor/text_report.h"
#include "tools/doctor/verdict.h"

namespace wardrift::doctor {
namespace {

constexpr const char* kUsage =
    "usage: wardrift-doctor [--json] GAME.EXE\n"
    "Tells whether Wardrift will re-dress the player in this copy of the game.\n"
    "Exit code: 0 ready, 1 will not re-dress, 2 bad input.\n";

bool pluginPresent(const std::string& executable) {
  for (const std::string& path : pluginPaths(executable)) {
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
      std::fclose(file);
      return true;
    }
  }
  return false;
}

int examine(const std::string& executable, bool json, std::ostream& out, std::ostream& err) {
  FileReadResult file = readExecutableFile(executable);
  if (!file.bytes) {
    err << "wardrift-doctor: " << file.error << '\n';
    return kExitBadInput;
  }
  PeReadResult pe = readPeImage(*file.bytes);
  if (!pe.image) {
    err << "wardrift-doctor: " << executable << ": " << pe.error << '\n';
    return kExitBadInput;
  }
  file.bytes.reset();  // only the laid-out image is needed from here on

  OfflineHost host;
  host.useCodeImage(std::move(pe.image->bytes), pe.image->base);
  DoctorFindings findings{examineImage(host), examineCatalogue(shopFilePath(executable)),
                          pluginPresent(executable)};
  if (json) {
    writeJsonReport(findings, out);
  } else {
    writeTextReport(findings, out);
  }
  return exitCodeOf(decideVerdict(findings.image));
}

}  // namespace

int runDoctor(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  bool json = false;
  const std::string* executable = nullptr;
  for (const std::string& arg : args) {
    if (arg == "--help") {
      out << kUsage;
      return 0;
    }
    if (arg == "--json") {
      json = true;
    } else if (arg.starts_with("-") || executable != nullptr) {
      err << kUsage;
      return kExitBadInput;
    } else {
      executable = &arg;
    }
  }
  if (executable == nullptr) {
    err << kUsage;
    return kExitBadInput;
  }
  try {
    return examine(*executable, json, out, err);
  } catch (const std::bad_alloc&) {
    err << "wardrift-doctor: " << *executable << ": out of memory\n";
    return kExitBadInput;
  }
}

}  // namespace wardrift::doctor
