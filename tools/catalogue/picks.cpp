#include "tools/catalogue/picks.h"

#include "tools/catalogue/shown_field.h"

namespace wardrift {

std::string formatPicks(const ClothesCatalogue& catalogue, const OfflineHost& host,
                        Charset charset) {
  std::string text;
  for (std::uint32_t slot = 0; slot < kSlotCount; ++slot) {
    for (const ClothingPick& pick : catalogue[slot]) {
      text += std::to_string(slot) + "\t" + shownName(host.nameOf(pick.itemKey), charset) + "\t" +
              shownName(host.nameOf(pick.partKey), charset) + "\n";
    }
  }
  return text;
}

}  // namespace wardrift
