// From a drawn index to the pair of keys a row's slot is set to.
#pragma once

#include <cstdint>
#include <span>

#include "catalogue/clothes_catalogue.h"
#include "host/host_game.h"
#include "shuffle/shuffle_slots.h"

namespace wardrift {

// Entry `index` of `list` when the index lies within it; else the row's
// default: HashKey of its item name, then of its part name, or (0, 0) for a
// row without named default.
ClothingPick outcomeOf(const ShuffleSlot& row, std::span<const ClothingPick> list,
                       std::uint32_t index, HostGame& host);

}  // namespace wardrift
