// Test helper: a copy's findings made by hand, without files, for the checks
// table and the reports.
#pragma once

#include <string>
#include <utility>

#include "tools/doctor/findings.h"

namespace wardrift::doctor::testing_support {

inline LibraryFile library(std::string path, LibraryKind kind, std::string version = "1.0.0",
                           std::string company = "Makers", std::string product = "Wardrift") {
  return {std::move(path), kind, std::move(version), std::move(company), std::move(product), {}};
}

// A copy where everything is as Wardrift needs it, with '/' between folders.
inline DoctorFindings readyCopy() {
  DoctorFindings f;
  f.executable = "G/game.exe";
  f.image = {HostBuild::k1001, 0x53EC8B55, 0x005D1FB0, true, true, {}};
  f.shop.path = "G/data/shopping.dat";
  f.shop.folderLength = 5;
  f.shop.found = true;
  f.shop.clothesSection = true;
  f.shop.picks = {2, 1, 0, 0, 0, 0, 0, 1};
  f.install.pluginCopies = {library("G/wardrift.asi", LibraryKind::kLibrary32, "0.1.0")};
  f.install.loaders = {
      library("G/dinput8.dll", LibraryKind::kLibrary32, "2.3.4", "Loader makers", "")};
  f.filesRead = {"G/game.exe", "G/data/shopping.dat", "G/wardrift.asi", "G/dinput8.dll"};
  return f;
}

}  // namespace wardrift::doctor::testing_support
