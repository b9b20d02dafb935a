// A fresh folder laid out like the host's: an executable path whose folder
// holds data\shopping.dat, so that loadCatalogue finds the file it is given.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "support/path_text.h"

namespace wardrift {

class GameFolder {
 public:
  GameFolder();
  ~GameFolder();
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  // What HostGame::executablePath gives for a host in this folder.
  const PathString& exePath() const { return exePath_; }
  // Where loadCatalogue looks for the shop file.
  const std::filesystem::path& shopPath() const { return shopPath_; }

  // Replaces the shop file's bytes.
  void write(std::string_view bytes) const;

  // Whether this process still holds the shop file open.
  bool shopFileOpen() const;

 private:
  std::filesystem::path folder_;
  std::filesystem::path shopPath_;
  PathString exePath_;
};

}  // namespace wardrift
