// Paths as the host binding gives them (PathChar: wide on Windows), for tests.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "host/host_game.h"

namespace wardrift {

using PathString = std::basic_string<PathChar>;

// An ASCII text as a path.
inline PathString pathText(std::string_view ascii) {
  return PathString(ascii.begin(), ascii.end());
}

// What HostGame::executablePath does with a path of its own.
inline std::size_t giveExecutablePath(const PathString& path, std::span<PathChar> out) {
  std::size_t length = std::min(path.size(), out.size());
  std::copy_n(path.begin(), length, out.begin());
  return length;
}

}  // namespace wardrift
