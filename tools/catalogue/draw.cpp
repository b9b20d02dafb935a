#include "tools/catalogue/draw.h"

#include "shuffle/shuffle_slots.h"

namespace wardrift {

std::string drawOutfit(const ClothesCatalogue& catalogue, const OfflineHost& host,
                       std::mt19937& engine) {
  std::string line;
  for (const ShuffleSlot& row : kShuffleSlots) {
    const PickList& list = catalogue[row.slot];
    auto entries = static_cast<std::uint32_t>(list.size());
    std::uint32_t index = chooseIndex(row, entries, engine);
    if (!line.empty()) line += '\t';
    if (index < entries) {
      line += host.nameOf(list[index].itemKey) + "/" + host.nameOf(list[index].partKey);
    } else if (row.defaultItemName != nullptr) {
      line += std::string(row.defaultItemName) + "/" + row.defaultPartName;
    } else {
      line += '-';
    }
  }
  return line + "\n";
}

}  // namespace wardrift
