// The game's executable read and laid out as the game's image, refused when
// it is too large to be one or is no program at all.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "tools/doctor/pe_image.h"

namespace wardrift::doctor {

inline constexpr std::uint64_t kMaxExecutableFileSize = 256u << 20;

struct GameImage {
  // For a Windows program that cannot be the game (64-bit, or made to load
  // elsewhere than the game), an image with nothing at the game's addresses:
  // its examination finds no part of the game, as it would in memory.
  PeImage image;
  std::string otherProgram;  // why the program is not the game, when it cannot be
};

// A DoctorError, naming the file, when there is no image at all.
GameImage readGameImage(const std::string& path);

// The same for the bytes of the file at `path`, already read.
GameImage gameImageOf(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace wardrift::doctor
