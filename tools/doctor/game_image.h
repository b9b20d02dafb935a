// The game's executable read and laid out as the game's image, refused when
// it is too large to be one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/doctor/pe_image.h"

namespace wardrift::doctor {

inline constexpr std::uint64_t kMaxExecutableFileSize = 256u << 20;

struct GameImageRead {
  std::optional<PeImage> image;
  std::string error;  // one line naming the file, when there is no image
};

GameImageRead readGameImage(const std::string& path);

}  // namespace wardrift::doctor
