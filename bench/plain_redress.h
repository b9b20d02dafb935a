// The plain reader's re-dress, which the plug-in's is timed against: the shop
// file's rules as a first, straightforward reader follows them, with the C
// runtime doing the text: fopen in text mode, fgets into 512 bytes, strtok
// over " \t,\r\n", strtol for the slot, and for each entry line in range a
// linear scan of the host's item table; then the same draws and dressing
// calls.
#pragma once

#include <random>
#include <string>

#include "host/host_game.h"

namespace wardrift {

class PlainRedress {
 public:
  explicit PlainRedress(std::string path) : path_(std::move(path)) {}

  // One re-dress with `host`'s key function, item table and dressing
  // calls; false when the file could not be opened.
  bool run(HostGame& host, std::mt19937& engine) const;

 private:
  std::string path_;
};

}  // namespace wardrift
