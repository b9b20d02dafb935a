/*
 * Finds a row of kShuffleSlots by its slot and joins the table's slots into text.
 */
#include "tools/catalogue/shuffled_slots.h"

namespace wardrift {

const ShuffleSlot* shuffleSlotOf(std::uint32_t slot) {
  for (const ShuffleSlot& row : kShuffleSlots) {
    if (row.slot == slot) return &row;
  }
  return nullptr;
}

std::string shuffledSlotList(std::string_view separator, std::string_view lastSeparator) {
  std::string text;
  for (std::size_t i = 0; i < kShuffleSlots.size(); ++i) {
    // With four rows, i = 1 and 2 put `separator` first, i = 3 `lastSeparator`.
    if (i > 0) text += i + 1 == kShuffleSlots.size() ? lastSeparator : separator;
    text += std::to_string(kShuffleSlots[i].slot);
  }
  return text;
}

}  // namespace wardrift
