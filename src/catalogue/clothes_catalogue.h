// The wardrobe catalogue: per clothing slot, the picks the shop file offers.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "host/host_game.h"

namespace wardrift {

inline constexpr std::uint32_t kSlotCount = 18;

struct ClothingPick {
  Key itemKey;
  Key partKey;

  bool operator==(const ClothingPick&) const = default;
};

// 18 lists of picks indexed by slot, each in file order.
using ClothesCatalogue = std::array<std::vector<ClothingPick>, kSlotCount>;

}  // namespace wardrift
