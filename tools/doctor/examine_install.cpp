#include "tools/doctor/examine_install.h"

#include <set>

#include "tools/common/file_identity.h"
#include "tools/doctor/game_folder.h"

namespace wardrift::doctor {
namespace {

constexpr std::string_view kProductName = "Wardrift";  // as the plug-in's version resource says

// A copy of Wardrift is known by its version resource, whatever its name; a
// file that a loader loads and that is named as the plug-in counts as one too,
// though it cannot be read as one (then it is a damaged copy).
bool isPluginCopy(const LibraryFile& library, bool namedAsThePlugin) {
  bool wardrift = library.kind == LibraryKind::kLibrary32 && library.productName == kProductName;
  return wardrift || (namedAsThePlugin && hasPluginExtension(library.path));
}

bool wasRead(const LibraryFile& library) {
  return library.kind != LibraryKind::kFolder && library.kind != LibraryKind::kUnreadable;
}

}  // namespace

bool loads(const LibraryFile& pluginCopy) {
  return pluginCopy.kind == LibraryKind::kLibrary32 && hasPluginExtension(pluginCopy.path);
}

bool isLoader(const LibraryFile& library) {
  return library.kind == LibraryKind::kLibrary32 && !isSystemCopy(library);
}

InstallFindings examineInstall(const std::string& executable) {
  InstallFindings findings;
  // Each file counts once, under the first path that reaches it as what it
  // counts as: a scripts folder linked as plugins, or a hard link of the
  // plug-in, is no second copy.
  std::set<FileIdentity> counted;
  auto firstTimeCounted = [&](const std::string& path) {
    std::optional<FileIdentity> identity = fileIdentity(path);
    return !identity || counted.insert(*identity).second;
  };
  auto examine = [&](const std::string& path) {
    LibraryFile library = examineLibrary(path);
    if (wasRead(library)) findings.filesRead.push_back(path);
    return library;
  };
  for (const PluginCandidate& candidate : pluginCandidates(executable)) {
    LibraryFile library = examine(candidate.path);
    if (isPluginCopy(library, candidate.namedAsThePlugin) && firstTimeCounted(candidate.path)) {
      findings.pluginCopies.push_back(std::move(library));
    }
  }
  std::vector<std::string> folders = pluginFolders(executable);
  for (std::size_t i = 0; i < folders.size(); ++i) {
    for (const std::string& path : loaderPaths(folders[i])) {
      if (!firstTimeCounted(path)) continue;
      (i == 0 ? findings.loaders : findings.loadersElsewhere).push_back(examine(path));
    }
  }
  for (MisnamedFile& misnamed : misnamedLoaderPaths(folders.front())) {
    if (!firstTimeCounted(misnamed.path)) continue;
    findings.misnamedLoaders.push_back({examine(misnamed.path), std::move(misnamed.meant)});
  }
  return findings;
}

}  // namespace wardrift::doctor
