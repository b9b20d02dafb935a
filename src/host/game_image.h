// Whether host memory is the game's and is there: the check made before any
// read of a fixed address, so that a program that is not the game, or a
// game whose image is laid out otherwise, is never read where it has nothing.
// Windows only (game_image_windows.cpp).
#pragma once

#include <cstddef>

#include "host/host_types.h"

namespace wardrift {

// True when [address, address + size) lies inside the host executable's
// image and is committed and readable throughout; false for an empty range.
bool isGameMemory(HostAddress address, std::size_t size) noexcept;

}  // namespace wardrift
