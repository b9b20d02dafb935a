/*
 * Builds the shop file's path from the folder part of the executable's path, or gives nullopt when
 * the two together exceed 259 characters.
 */
#include "catalogue/catalogue_path.h"

namespace wardrift {

std::optional<std::string> catalogueFilePath(std::string_view executablePath) {
  std::size_t slash = executablePath.rfind('\\');
  std::string_view folder =
      slash == std::string_view::npos ? executablePath : executablePath.substr(0, slash + 1);
  if (folder.size() + kCatalogueRelativePath.size() > kMaxPathLength) return std::nullopt;
  std::string path(folder);
  path += kCatalogueRelativePath;
  return path;
}

}  // namespace wardrift
