// A fresh folder laid out as the game's, for the targets that go through the
// real file: loadCatalogue finds there the shop file it is given.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace wardrift::fuzz {

class GameFolder {
 public:
  GameFolder();
  ~GameFolder();
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  // What HostGame::executablePath gives for a game in this folder.
  const std::string& exePath() const { return exePath_; }

  // Replaces the shop file's bytes.
  void writeShopFile(std::span<const std::uint8_t> bytes) const;

 private:
  std::string folder_;
  std::string shopPath_;
  std::string exePath_;
};

// The lowest file descriptor free now: a file that a call leaves open
// changes it, at the cost of one dup.
int lowestFreeDescriptor();

}  // namespace wardrift::fuzz
