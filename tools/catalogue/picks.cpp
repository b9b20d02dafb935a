#include "tools/catalogue/picks.h"

namespace wardrift {

std::string formatPicks(const ClothesCatalogue& catalogue, const OfflineHost& host) {
  std::string text;
  for (std::uint32_t slot = 0; slot < kSlotCount; ++slot) {
    for (const ClothingPick& pick : catalogue[slot]) {
      text += std::to_string(slot) + "\t" + host.nameOf(pick.itemKey) + "\t" +
              host.nameOf(pick.partKey) + "\n";
    }
  }
  return text;
}

}  // namespace wardrift
