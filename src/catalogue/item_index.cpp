/*
 * Fills a hash table in one pass over the host's item table and answers lookups by probing it.
 * When the host shows no table, each lookup goes to the host instead.
 */
#include "catalogue/item_index.h"

#include <algorithm>

#include "host/host_addresses.h"

namespace wardrift {

namespace {

// Must stay 0: verdicts_ starts zeroed, which is what makes every place free.
constexpr auto kFree = static_cast<std::uint8_t>(ItemLookup::kNotListed);

}  // namespace

ItemIndex::ItemIndex(HostGame& host) {
  std::optional<ItemTableView> table = host.itemTable();
  if (table) {
    index(*table);
  } else {
    unindexed_ = &host;
  }
}

void ItemIndex::index(const ItemTableView& table) {
  // With at most 560 of 1024 places filled, each probe reaches a free place and ends.
  std::uint32_t positions = std::min(table.count, host::kItemTableSize);
  for (std::uint32_t i = 0; i < positions; ++i) {
    Key key = table.keys[i];
    std::uint32_t place = placeOf(key);
    // Open addressing with linear probing; a later position of a key
    // already there decides nothing.
    while (verdicts_[place] != kFree && keys_[place] != key) place = after(place);
    // The first position wins: a key at position 3 without a flag and at 7 with one stays
    // kNotFlagged.
    if (verdicts_[place] != kFree) continue;
    keys_[place] = key;
    verdicts_[place] = static_cast<std::uint8_t>(table.flags[i] != 0 ? ItemLookup::kFlagged
                                                                     : ItemLookup::kNotFlagged);
  }
}

ItemLookup ItemIndex::lookup(Key key) const {
  if (unindexed_ != nullptr) return unindexed_->lookupItem(key);
  for (std::uint32_t place = placeOf(key); verdicts_[place] != kFree; place = after(place)) {
    if (keys_[place] == key) return static_cast<ItemLookup>(verdicts_[place]);
  }
  return ItemLookup::kNotListed;
}

}  // namespace wardrift
