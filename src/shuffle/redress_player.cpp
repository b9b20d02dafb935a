#include "shuffle/redress_player.h"

#include "catalogue/load_catalogue.h"
#include "shuffle/draw_outcomes.h"

namespace wardrift {

void redressPlayer(HostGame& host, OutfitRandom& random) noexcept {
  HostAddress player = host.findPlayer(-1);
  HostAddress desc = host.clothingDesc(host.playerData(player));
  // The host's SetClothingSlot would fault on a null descriptor: leave the
  // player as they are.
  if (desc == 0) return;

  ClothesCatalogue catalogue;
  // Out of memory, or no seed: this re-dress sets nothing; the next tries again.
  if (loadCatalogue(catalogue, host) == CatalogueRead::kOutOfMemory) return;
  std::mt19937* engine = random.engine();
  if (engine == nullptr) return;
  dressPlayer(host, player, desc, catalogue, *engine);
}

void dressPlayer(HostGame& host, HostAddress player, HostAddress clothingDesc,
                 const ClothesCatalogue& catalogue, std::mt19937& engine) noexcept {
  drawOutcomes(catalogue, host, engine, [&](const ShuffleSlot& row, ClothingPick pick) {
    host.setClothingSlot(clothingDesc, pick.itemKey, pick.partKey, row.slot);
  });
  host.rebuildPlayer(player, 0);
}

}  // namespace wardrift
