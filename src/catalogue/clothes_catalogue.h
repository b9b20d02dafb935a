// The wardrobe catalogue: per clothing slot, the picks the shop file offers.
#pragma once

#include <array>
#include <cstdint>

#include "catalogue/pick_list.h"

namespace wardrift {

inline constexpr std::uint32_t kSlotCount = 18;

// 18 lists of picks indexed by slot, each in file order.
using ClothesCatalogue = std::array<PickList, kSlotCount>;

}  // namespace wardrift
