/*
 * Stops at the first matching key, so a later duplicate's flag is never consulted; the cap bounds
 * reads when count exceeds 560.
 */
#include "host/host_addresses.h"
#include "host/host_game.h"

namespace wardrift {

ItemLookup findInItemTable(std::uint32_t count, const Key* keys, const std::uint8_t* flags,
                           Key key) {
  for (std::uint32_t i = 0; i < count && i < host::kItemTableSize; ++i) {
    if (keys[i] == key) return flags[i] != 0 ? ItemLookup::kFlagged : ItemLookup::kNotFlagged;
  }
  return ItemLookup::kNotListed;
}

}  // namespace wardrift
