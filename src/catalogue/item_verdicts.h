// The item table's verdicts on the keys one read has already looked up. The
// table does not change while the reader runs (the reader calls nothing in
// the host but HashKey), so an entry line naming an item seen before needs
// no second scan of up to 560 keys. Fixed size, on the stack, and gone when
// the read ends: nothing survives into the next re-dress.
#pragma once

#include <array>
#include <cstdint>

#include "host/host_game.h"

namespace wardrift {

class ItemVerdicts {
  static constexpr std::uint32_t kPlaceBits = 10;
  static constexpr std::uint32_t kPlaces = 1u << kPlaceBits;

 public:
  // How many keys it remembers: at most three quarters of its places are
  // used, so that a probe always ends at a free place.
  static constexpr std::uint32_t kCapacity = kPlaces / 4 * 3;

  // The verdict on `key`: remembered, or asked of the host and remembered
  // while there is room.
  ItemLookup lookup(Key key, HostGame& host) {
    // Open addressing with linear probing.
    for (std::uint32_t place = placeOf(key);; place = (place + 1) % kPlaces) {
      Remembered& remembered = places_[place];
      if (remembered.used && remembered.key == key) {
        return static_cast<ItemLookup>(remembered.verdict);
      }
      if (remembered.used) continue;
      ItemLookup verdict = host.lookupItem(key);
      if (stored_ < kCapacity) {
        remembered = {key, static_cast<std::uint8_t>(verdict), true};
        ++stored_;
      }
      return verdict;
    }
  }

 private:
  // Eight bytes a place: the whole table takes 8 KiB of the host thread's stack.
  struct Remembered {
    Key key = 0;
    std::uint8_t verdict = 0;  // an ItemLookup
    bool used = false;
  };

  // Multiplicative hashing: the top bits of the key times 2^32 / golden ratio.
  static std::uint32_t placeOf(Key key) { return (key * 2654435769u) >> (32 - kPlaceBits); }

  std::array<Remembered, kPlaces> places_{};
  std::uint32_t stored_ = 0;
};

}  // namespace wardrift
