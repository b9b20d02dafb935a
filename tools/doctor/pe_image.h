// The host executable laid out as the Windows loader lays it out: every
// section's raw data at its virtual address, zero-filled beyond its raw size.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/host_game.h"

namespace wardrift::doctor {

// The largest image the reader lays out. The game's own image is far
// smaller; a header claiming more is broken or not the game.
inline constexpr std::uint32_t kMaxImageSize = 128u << 20;

struct PeImage {
  HostAddress base;                 // the preferred image base
  std::vector<std::uint8_t> bytes;  // SizeOfImage bytes, from `base` on
};

struct PeReadResult {
  std::optional<PeImage> image;
  std::string error;  // one line, when there is no image
};

// Reads a 32-bit x86 PE image whose preferred base is the host's 0x400000.
// Every offset taken from the file is checked against the file's and the
// image's size before it is used.
PeReadResult readPeImage(std::span<const std::uint8_t> file);

}  // namespace wardrift::doctor
