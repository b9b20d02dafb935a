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

// The same two cases: a uniform index over the entries and the default; or
// an entry one time in kRareEntryOneIn, any of them alike, else the default.
IndexShares indexShares(const ShuffleSlot& row, std::uint64_t entries) noexcept {
  if (!row.takesEntriesRarely) return {1, 1, entries + 1};
  if (entries == 0) return {0, 1, 1};
  return {1, entries * (kRareEntryOneIn - 1), entries * kRareEntryOneIn};
}

}  // namespace wardrift
