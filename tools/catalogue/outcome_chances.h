// The chance of every outcome of one shuffled slot, as exact fractions.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "catalogue/clothes_catalogue.h"
#include "shuffle/shuffle_slots.h"

namespace wardrift {

struct OutcomeChance {
  ClothingPick pick;
  std::uint32_t entries;  // how many list entries give this pick
  bool isDefault;         // whether the row's default gives it too
  std::uint64_t numerator;
  std::uint64_t denominator;  // the fraction is reduced

  bool operator==(const OutcomeChance&) const = default;
};

// One outcome per distinct pair of keys, in the order of first appearance
// (list entries in file order, then the default). Entries with the same keys,
// and an entry with the keys of the default, are one outcome: the host cannot
// tell them apart. `defaultPick` is the row's default pair, (0, 0) when the
// row has no named default.
std::vector<OutcomeChance> outcomeChances(const ShuffleSlot& row,
                                          std::span<const ClothingPick> list,
                                          ClothingPick defaultPick);

}  // namespace wardrift
