#include "tools/catalogue/draw.h"

#include "shuffle/draw_outcomes.h"
#include "tools/catalogue/shown_field.h"

namespace wardrift {

std::string drawOutfit(const ClothesCatalogue& catalogue, OfflineHost& host, std::mt19937& engine,
                       Charset charset) {
  std::string line;
  drawOutcomes(catalogue, host, engine, [&](const ShuffleSlot&, ClothingPick pick) {
    if (!line.empty()) line += '\t';
    if (pick == ClothingPick{0, 0}) {
      line += '-';
    } else {
      line += shownName(host.nameOf(pick.itemKey), charset) + "/" +
              shownName(host.nameOf(pick.partKey), charset);
    }
  });
  return line + "\n";
}

}  // namespace wardrift
