#include "shuffle/shuffle_slots.h"

#include "shuffle/draws.h"

namespace wardrift {

std::uint32_t chooseIndex(const ShuffleSlot& row, std::uint32_t entries, std::mt19937& engine) {
  if (!row.takesEntriesRarely) return uniformIndex(engine, entries + 1);
  if (entries == 0) return entries;
  // 1.0 / 5 is the double nearest 0.2, as the literal 0.2 would be.
  if (canonical01(engine) < 1.0 / kRareEntryOneIn) return uniformIndex(engine, entries);
  return entries;
}

}  // namespace wardrift
