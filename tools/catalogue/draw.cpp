#include "tools/catalogue/draw.h"

#include "shuffle/draw_outcomes.h"

namespace wardrift {

std::string drawOutfit(const ClothesCatalogue& catalogue, OfflineHost& host, std::mt19937& engine) {
  std::string line;
  drawOutcomes(catalogue, host, engine, [&](const ShuffleSlot&, ClothingPick pick) {
    if (!line.empty()) line += '\t';
    if (pick == ClothingPick{0, 0}) {
      line += '-';
    } else {
      line += host.nameOf(pick.itemKey) + "/" + host.nameOf(pick.partKey);
    }
  });
  return line + "\n";
}

}  // namespace wardrift
