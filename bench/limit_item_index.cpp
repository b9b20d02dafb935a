/*
 * Open addressing with linear probing: the constructor enters the keys from position 0 up, and
 * lookup walks the same places from a key's hash until it meets the key or a free place.
 */
#include "limit_item_index.h"

#include <algorithm>

#include "host/host_addresses.h"

namespace wardrift {

LimitItemIndex::LimitItemIndex(const ItemTableView& table) {
  std::uint32_t positions = std::min(table.count, host::kItemTableSize);
  for (std::uint32_t i = 0; i < positions; ++i) {
    std::uint32_t place = placeOf(table.keys[i]);
    while (verdicts_[place] != ItemLookup::kNotListed && keys_[place] != table.keys[i]) {
      place = (place + 1) % kPlaces;
    }
    // When two positions hold the same key, the lower one's flag stands.
    if (verdicts_[place] != ItemLookup::kNotListed) continue;  // a later position
    keys_[place] = table.keys[i];
    verdicts_[place] = table.flags[i] != 0 ? ItemLookup::kFlagged : ItemLookup::kNotFlagged;
  }
}

ItemLookup LimitItemIndex::lookup(Key key) const {
  for (std::uint32_t place = placeOf(key); verdicts_[place] != ItemLookup::kNotListed;
       place = (place + 1) % kPlaces) {
    if (keys_[place] == key) return verdicts_[place];
  }
  return ItemLookup::kNotListed;
}

}  // namespace wardrift
