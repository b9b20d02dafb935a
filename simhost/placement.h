// Where this program lays out the game: at the game's addresses plus the
// difference between this program's image base and the game's. The plug-in
// keeps the fixed addresses for the scan and the host binding and adds the
// difference only in its kits, so in a program based elsewhere only the
// build signature and the tick site meet what lies here.
#pragma once

#include "host/host_types.h"
#include "simhost/game_map.h"

namespace wardrift::sim {

inline constexpr HostAddress kImageBase = WARDRIFT_SIM_IMAGE_BASE;
inline constexpr HostAddress kLoadDifference = kImageBase - game::kImageBase;

constexpr HostAddress placed(HostAddress gameAddress) {
  return gameAddress + kLoadDifference;
}

}  // namespace wardrift::sim
