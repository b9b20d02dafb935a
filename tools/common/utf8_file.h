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

// The path as the system's file calls take it at any length, for those calls
// only (never to show). Windows' calls refuse a path of MAX_PATH (260)
// characters or more, and those on a folder one of 248 or more, unless the
// path is a full one behind \\?\ (\\?\UNC\ for a share), where they take
// up to 32767; there the path is made full, without "." or "..", since
// nothing after that prefix is taken apart any more. Shorter paths, and every
// path elsewhere, are as pathFromUtf8 makes them.
std::filesystem::path openablePath(const std::string& path);

}  // namespace wardrift
