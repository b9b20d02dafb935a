#include "tools/catalogue/picks.h"

#include "tools/catalogue/shown_field.h"

namespace wardrift {

void writePicks(const ClothesCatalogue& catalogue, const OfflineHost& host, Output& output,
                Charset charset) {
  for (std::uint32_t slot = 0; slot < kSlotCount; ++slot) {
    for (const ClothingPick& pick : catalogue[slot]) {
      output.add(std::to_string(slot) + "\t" + shownName(host.nameOf(pick.itemKey), charset) +
                 "\t" + shownName(host.nameOf(pick.partKey), charset) + "\n");
    }
  }
}

}  // namespace wardrift
