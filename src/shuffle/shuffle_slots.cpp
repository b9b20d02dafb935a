#include "shuffle/shuffle_slots.h"

#include "shuffle/draws.h"

namespace wardrift {

std::uint32_t chooseIndex(const ShuffleSlot& row, std::uint32_t entries, std::mt19937& engine) {
  if (!row.takesEntriesRarely) return uniformIndex(engine, entries + 1);
  if (entries == 0) return entries;
  if (canonical01(engine) < kSlot17PickChance) return uniformIndex(engine, entries);
  return entries;
}

}  // namespace wardrift
