#include "tools/doctor/examination.h"

#include <algorithm>

#include "tools/common/offline_host.h"
#include "tools/doctor/examine_catalogue.h"
#include "tools/doctor/examine_image.h"
#include "tools/doctor/examine_install.h"
#include "tools/doctor/game_folder.h"
#include "tools/doctor/headline.h"

namespace wardrift::doctor {
namespace {

// Every file whose bytes the doctor took in, in the order it read them.
std::vector<std::string> filesRead(const DoctorFindings& findings) {
  std::vector<std::string> files{findings.executable};
  if (findings.catalogue.found) files.push_back(findings.catalogue.path);
  files.insert(files.end(), findings.install.filesRead.begin(), findings.install.filesRead.end());
  return files;
}

}  // namespace

Examination judge(DoctorFindings findings) {
  Verdict verdict = decideVerdict(findings);
  std::vector<Check> checklist = checklistOf(findings, verdict);
  int problems = static_cast<int>(
      std::count_if(checklist.begin(), checklist.end(), [](const Check& c) { return !c.ok; }));
  std::string headline = headlineOf(findings, verdict, problems);
  return {std::move(findings), verdict, std::move(checklist), std::move(headline)};
}

Examination examineGame(FoundGame game) {
  OfflineHost host;
  host.useCodeImage(std::move(game.image.bytes), game.image.base);
  const std::string& executable = game.executable;
  DoctorFindings findings{executable,
                          examineImage(host),
                          examineCatalogue(shopFilePlace(executable)),
                          examineInstall(executable),
                          {}};
  findings.image.otherProgram = std::move(game.otherProgram);
  findings.filesRead = filesRead(findings);
  return judge(std::move(findings));
}

}  // namespace wardrift::doctor
