#include "tools/doctor/read_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace wardrift::doctor {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

FileReadResult readExecutableFile(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return {std::nullopt, "cannot open " + path + ": " + std::strerror(errno)};

  // Read in chunks up to the cap rather than trust a size from seeking: the
  // path may name a pipe or a device.
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[1 << 16];
  while (std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get())) {
    if (bytes.size() + got > kMaxExecutableFileSize) {
      return {std::nullopt, path + " is larger than " +
                                std::to_string(kMaxExecutableFileSize >> 20) +
                                " MiB: not the game's executable"};
    }
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  if (std::ferror(file.get())) return {std::nullopt, "cannot read " + path};
  return {std::move(bytes), {}};
}

}  // namespace wardrift::doctor
