#include "support/game_folder.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>

namespace wardrift {
namespace fs = std::filesystem;

GameFolder::GameFolder() {
  std::random_device device;
  for (int attempt = 0; attempt < 100 && folder_.empty(); ++attempt) {
    fs::path candidate = fs::temp_directory_path() / ("wardrift-" + std::to_string(device()));
    if (fs::create_directory(candidate)) folder_ = candidate;
  }
  if (folder_.empty()) throw std::runtime_error("no temporary folder");
#ifdef _WIN32
  // The real layout: <folder>\game.exe and <folder>\data\shopping.dat.
  fs::create_directory(folder_ / "data");
  shopPath_ = folder_ / "data" / "shopping.dat";
  exePath_ = folder_.native() + L"\\game.exe";
#else
  // Without a backslash in the executable path, the reader appends
  // "data\shopping.dat" to it whole; a POSIX name may hold the backslash.
  shopPath_ = folder_ / "data\\shopping.dat";
  exePath_ = folder_.native() + "/";
#endif
}

GameFolder::~GameFolder() {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

// Overwritten in place, then cut to size: some file systems flush a file
// that was truncated to nothing and written again when it is closed, which
// costs more than reading it (the fuzz target writes one for each input).
void GameFolder::write(std::string_view bytes) const {
  std::ofstream(shopPath_, std::ios::binary | std::ios::app).close();  // there, as it was
  std::fstream out(shopPath_, std::ios::binary | std::ios::in | std::ios::out);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  std::error_code error;
  if (out.fail()) throw std::runtime_error("cannot write the shop file");
  fs::resize_file(shopPath_, bytes.size(), error);
  if (error) throw std::runtime_error("cannot write the shop file: " + error.message());
}

bool GameFolder::shopFileOpen() const {
#ifdef _WIN32
  // Windows refuses to rename a file that a C runtime stream holds open.
  fs::path moved = shopPath_;
  moved += ".moved";
  std::error_code error;
  fs::rename(shopPath_, moved, error);
  if (error) return true;
  fs::rename(moved, shopPath_);
  return false;
#else
  std::error_code error;
  fs::path target = fs::canonical(shopPath_, error);
  if (error) return false;
  for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
    std::error_code unreadable;
    if (fs::read_symlink(fd.path(), unreadable) == target) return true;
  }
  return false;
#endif
}

}  // namespace wardrift
