// The item table's verdicts for one read of the shop file, indexed once at
// its start: for each key among the first min(itemCount, 560) positions, the
// first position holding it and that position's flag. An entry line then
// costs one probe instead of a scan of up to 560 keys.
//
// It assumes that the table does not change during one read: the read runs
// on the tick's thread and calls nothing in the host but HashKey. Fixed size,
// on the stack (10 KiB of the game's thread), and gone when the read ends:
// the next re-dress indexes the table as it stands then.
#pragma once

#include <array>
#include <cstdint>

#include "host/host_game.h"

namespace wardrift {

class ItemIndex {
 public:
  // Indexes the host's table; a host that shows none is asked key by key.
  explicit ItemIndex(HostGame& host);
  explicit ItemIndex(const ItemTableView& table) { index(table); }

  ItemLookup lookup(Key key) const;

 private:
  // 560 keys fill 27 % at most: a miss probes about 1.5 places, where
  // 1,024 places (55 %) took about 2.8, and a re-dress of distinct names 5
  // to 15 % more time in the 32-bit build.
  static constexpr std::uint32_t kPlaceBits = 11;
  static constexpr std::uint32_t kPlaces = 1u << kPlaceBits;

  // Multiplicative hashing: the top bits of the key times 2^32 / golden ratio.
  static std::uint32_t placeOf(Key key) { return (key * 2654435769u) >> (32 - kPlaceBits); }
  static std::uint32_t after(std::uint32_t place) { return (place + 1) % kPlaces; }
  void index(const ItemTableView& table);

  HostGame* unindexed_ = nullptr;  // the host to ask, when it showed no table
  std::array<Key, kPlaces> keys_;
  // Each place's ItemLookup as a byte; kNotListed (0) marks a free place.
  std::array<std::uint8_t, kPlaces> verdicts_{};
};

}  // namespace wardrift
