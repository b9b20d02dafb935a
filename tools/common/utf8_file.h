// Files named by UTF-8 paths. Windows takes any character only through its
// wide API, so the path is converted there; elsewhere it is used as it is.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace wardrift {

std::FILE* openUtf8File(const std::string& path, const char* mode);

// Between the UTF-8 text the tools use and the platform's own paths.
std::filesystem::path pathFromUtf8(const std::string& path);
std::string utf8FromPath(const std::filesystem::path& path);

}  // namespace wardrift
