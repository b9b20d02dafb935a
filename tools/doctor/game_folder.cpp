#include "tools/doctor/game_folder.h"

#include <cstdlib>

#include "catalogue/catalogue_path.h"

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
  return catalogueFilePath(full);
#else
  return folderOf(executable) + std::string(shopFileName());
#endif
}

std::vector<std::string> pluginPaths(const std::string& executable) {
  std::string folder = folderOf(executable);
  return {folder + "wardrift.asi", folder + "scripts" + kSeparator + "wardrift.asi",
          folder + "plugins" + kSeparator + "wardrift.asi"};
}

}  // namespace wardrift::doctor
