#include "game_folder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace wardrift::fuzz {
namespace fs = std::filesystem;

// A POSIX file name may hold backslashes: the executable is
// "<folder>/game\game.exe", so the reader cuts its path after the backslash
// and opens "<folder>/game\data\shopping.dat", one file, as it would open
// data\shopping.dat beside game.exe in the game's folder.
GameFolder::GameFolder() {
  std::string pattern = (fs::temp_directory_path() / "wardrift-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  folder_ = pattern;
  exePath_ = folder_ + "/game\\game.exe";
  shopPath_ = folder_ + "/game\\data\\shopping.dat";
}

GameFolder::~GameFolder() {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

// Overwritten in place and then cut to size: some file systems flush a file
// that was truncated to nothing and written again when it is closed, which
// costs more than the whole read.
void GameFolder::writeShopFile(std::span<const std::uint8_t> bytes) const {
  int fd = open(shopPath_.c_str(), O_WRONLY | O_CREAT, 0600);
  bool written = fd >= 0 &&
                 pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()) &&
                 ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
  if (fd >= 0) close(fd);
  if (!written) throw std::runtime_error("cannot write the shop file");
}

int lowestFreeDescriptor() {
  int fd = dup(STDERR_FILENO);
  if (fd >= 0) close(fd);
  return fd;
}

}  // namespace wardrift::fuzz
