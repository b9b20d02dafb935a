// The limit's own lookup of the item table, made once before any timing and
// apart from the reader's index, so that a change to the reader's index shows
// in the ratio: 4,096 places for at most 560 keys, so that a lookup is one
// probe nearly always.
#pragma once

#include <array>
#include <cstdint>

#include "host/host_game.h"

namespace wardrift {

class LimitItemIndex {
 public:
  explicit LimitItemIndex(const ItemTableView& table);

  ItemLookup lookup(Key key) const;

 private:
  static constexpr std::uint32_t kPlaceBits = 12;
  static constexpr std::uint32_t kPlaces = 1u << kPlaceBits;

  static std::uint32_t placeOf(Key key) { return (key * 2654435769u) >> (32 - kPlaceBits); }

  std::array<Key, kPlaces> keys_{};
  std::array<ItemLookup, kPlaces> verdicts_{};  // kNotListed marks a free place
};

}  // namespace wardrift
