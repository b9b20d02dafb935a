#include "tools/doctor/examine_install.h"

#include "tools/doctor/game_folder.h"

namespace wardrift::doctor {

bool loads(const LibraryFile& pluginCopy) {
  return pluginCopy.kind == LibraryKind::kLibrary32;
}

bool isLoader(const LibraryFile& library) {
  return library.kind == LibraryKind::kLibrary32 && !isSystemCopy(library);
}

InstallFindings examineInstall(const std::string& executable) {
  InstallFindings findings;
  for (const std::string& path : pluginCopyPaths(executable)) {
    findings.pluginCopies.push_back(examineLibrary(path));
  }
  for (const std::string& path : loaderPaths(executable)) {
    findings.loaders.push_back(examineLibrary(path));
  }
  return findings;
}

}  // namespace wardrift::doctor
