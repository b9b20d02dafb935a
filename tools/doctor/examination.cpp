/*
 * Examines one copy of the game, first its code image, then the shop file and the install folder,
 * and derives the rows and verdict from the combined findings.
 */
#include "tools/doctor/examination.h"

#include "tools/common/offline_host.h"
#include "tools/doctor/examine_image.h"
#include "tools/doctor/examine_install.h"
#include "tools/doctor/examine_shop.h"
#include "tools/doctor/game_folder.h"

namespace wardrift::doctor {
namespace {

// Every file whose bytes the doctor took in, in the order it read them.
std::vector<std::string> filesRead(const DoctorFindings& findings) {
  std::vector<std::string> files{findings.executable};
  // A shop file that did not open gave no bytes, so its path stays off the list.
  if (findings.shop.found) files.push_back(findings.shop.path);
  files.insert(files.end(), findings.install.filesRead.begin(), findings.install.filesRead.end());
  return files;
}

}  // namespace

Examination judge(DoctorFindings findings) {
  std::vector<Row> rows = rowsOf(findings);
  Verdict verdict = verdictOf(rows);
  // The findings are moved only now, after the rows have been drawn from them.
  return {std::move(findings), std::move(rows), verdict};
}

Examination examineGame(FoundGame game) {
  OfflineHost host;
  host.useCodeImage(std::move(game.image.bytes), game.image.base);
  // Stays valid below: the moves take other members of `game`.
  const std::string& executable = game.executable;
  DoctorFindings findings{executable,
                          std::move(game.dropped),
                          examineImage(host),
                          examineShop(shopFilePlace(executable)),
                          examineInstall(executable),
                          {}};
  // examineImage leaves this reason empty, since it sees only the code.
  findings.image.otherProgram = std::move(game.otherProgram);
  // Needs the shop and install results, so it comes after both.
  findings.filesRead = filesRead(findings);
  return judge(std::move(findings));
}

}  // namespace wardrift::doctor
