#include "shuffle/slot_outcome.h"

namespace wardrift {

ClothingPick outcomeOf(const ShuffleSlot& row, std::span<const ClothingPick> list,
                       std::uint32_t index, HostGame& host) {
  if (index < list.size()) return list[index];
  if (row.defaultItemName == nullptr) return {0, 0};
  // Two statements: the item's key is asked for first.
  Key itemKey = host.hashKey(row.defaultItemName);
  Key partKey = host.hashKey(row.defaultPartName);
  return {itemKey, partKey};
}

}  // namespace wardrift
