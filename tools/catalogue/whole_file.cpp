/*
 * Reads in blocks and in binary mode, so CR LF and Ctrl-Z arrive unchanged; an empty file gives an
 * empty string, not none.
 */
#include "tools/catalogue/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace wardrift {

std::optional<std::string> readWholeFile(const std::string& path, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  bool failed = std::ferror(file) != 0;
  // A short read looks like the end of the file until ferror is asked. errno is used before fclose
  // can change it.
  if (failed) error = std::strerror(errno);
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

}  // namespace wardrift
