#include "tools/doctor/game_folder.h"

#include <cstdlib>
#include <filesystem>
#include <initializer_list>

#include "catalogue/catalogue_path.h"
#include "catalogue/tokens.h"

namespace wardrift::doctor {
namespace {

#ifdef _WIN32
inline constexpr char kSeparator = '\\';
#else
inline constexpr char kSeparator = '/';
#endif

// The folder part of `path` with its last separator; empty when it has none.
std::string folderOf(const std::string& path) {
#ifdef _WIN32
  std::size_t cut = path.find_last_of("\\/");
#else
  std::size_t cut = path.rfind('/');
#endif
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

// The name under which `name` stands in `folder` (empty, or ending in a
// separator). Windows finds files whatever the case of their names, and so
// does Wine, which runs the game on Linux; elsewhere the doctor takes, when
// there is no exact match, the entry that matches ignoring ASCII case.
std::string nameAsFound([[maybe_unused]] const std::string& folder, const char* name) {
#ifndef _WIN32
  std::error_code error;
  if (std::filesystem::exists(folder + name, error)) return name;
  std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error), end;
  for (; !error && entry != end; entry.increment(error)) {
    std::string found = entry->path().filename().string();
    if (equalsIgnoringAsciiCase(found.c_str(), name)) return found;
  }
#endif
  return name;
}

// `names`, one folder level each, below `folder`.
std::string below(const std::string& folder, std::initializer_list<const char*> names) {
  std::string path = folder;
  for (const char* name : names) {
    if (path.size() != folder.size()) path += kSeparator;
    path += nameAsFound(path, name);
  }
  return path;
}

}  // namespace

std::string_view shopFileName() {
#ifdef _WIN32
  return kCatalogueRelativePath;
#else
  return "data/shopping.dat";
#endif
}

std::optional<std::string> shopFilePath(const std::string& executable) {
#ifdef _WIN32
  // The plug-in builds the path from the game's full path, which the host's
  // file functions hold in 260 characters, and refuses a path too long for
  // them; so the doctor does the same.
  char full[kMaxPathLength + 1];
  if (_fullpath(full, executable.c_str(), sizeof full) == nullptr) return std::nullopt;
  CataloguePath<char> path;
  if (!catalogueFilePath(std::string_view(full), path)) return std::nullopt;
  return std::string(path.data());
#else
  return below(folderOf(executable), {"data", "shopping.dat"});
#endif
}

std::vector<std::string> pluginPaths(const std::string& executable) {
  std::string folder = folderOf(executable);
  return {below(folder, {"wardrift.asi"}), below(folder, {"scripts", "wardrift.asi"}),
          below(folder, {"plugins", "wardrift.asi"})};
}

}  // namespace wardrift::doctor
