/*
 * Walks the shuffled slots in table order, draws one index per slot from the caller's engine and
 * writes the names of the pick it leads to.
 */
#include "tools/catalogue/draw.h"

#include "shuffle/shuffle_slots.h"
#include "shuffle/slot_outcome.h"

namespace wardrift {

std::string drawOutfit(const ClothesCatalogue& catalogue, OfflineHost& host, std::mt19937& engine) {
  std::string line;
  for (const ShuffleSlot& row : kShuffleSlots) {
    const PickList& list = catalogue[row.slot];
    // An index equal to the list's size stands for the default.
    std::uint32_t index = chooseIndex(row, static_cast<std::uint32_t>(list.size()), engine);
    ClothingPick pick = outcomeOf(row, list, index, host);
    if (!line.empty()) line += '\t';
    if (pick == ClothingPick{0, 0}) {
      line += '-';
    } else {
      line += host.nameOf(pick.itemKey) + "/" + host.nameOf(pick.partKey);
    }
  }
  return line + "\n";
}

}  // namespace wardrift
