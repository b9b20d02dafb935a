// The shop file through the real file: the input's bytes as the shop file in
// a folder laid out as the game's, read by loadCatalogue and by a whole
// re-dress. Slower than the reader from memory, for what only the file path
// does: the path beside the executable, the file opened and closed.
#include <cstdint>
#include <vector>

#include "catalogue/load_catalogue.h"
#include "game_folder.h"
#include "shop_input.h"
#include "shuffle/redress_player.h"
#include "shuffle/shuffle_slots.h"
#include "support/fixed_seed.h"
#include "support/substitute_host.h"

namespace wardrift::fuzz {
namespace {

// Eight slots in table order, each an entry of its list or its default,
// then one rebuild.
void checkRedress(const std::vector<HostCall>& calls, const ClothesCatalogue& catalogue) {
  std::size_t row = 0;
  for (const HostCall& call : calls) {
    if (call.routine != HostCall::Routine::kSetClothingSlot) continue;
    require(row < kShuffleSlots.size(), "eight slots set");
    const ShuffleSlot& slot = kShuffleSlots[row++];
    require(call.args[3] == slot.slot, "slots set in table order");
    ClothingPick set{call.args[1], call.args[2]};
    ClothingPick fallback{0, 0};
    if (slot.defaultItemName != nullptr) {
      fallback = {SubstituteHost::keyOf(slot.defaultItemName),
                  SubstituteHost::keyOf(slot.defaultPartName)};
    }
    bool listed = false;
    for (const ClothingPick& pick : catalogue[slot.slot]) listed = listed || pick == set;
    require(listed || set == fallback, "each slot gets an entry of its list or its default");
  }
  require(row == kShuffleSlots.size(), "eight slots set");
  require(!calls.empty() && calls.back() == SubstituteHost::rebuildPlayerCall(),
          "the player rebuilt last");
}

}  // namespace
}  // namespace wardrift::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wardrift;
  using namespace wardrift::fuzz;
  static GameFolder folder;
  static OutfitRandom random(&fixedSeed<1>);

  ShopInput input = splitShopInput(data, size);
  SubstituteHost host;
  fillItemTable(host, input);
  host.exePath = folder.exePath();

  ClothesCatalogue fromMemory;
  MemoryByteSource source(input.file);
  readCatalogue(source, fromMemory, host);

  folder.writeShopFile(input.file);
  int freeDescriptor = lowestFreeDescriptor();
  ClothesCatalogue fromFile;
  loadCatalogue(fromFile, host);
  require(lowestFreeDescriptor() == freeDescriptor, "the shop file closed");
  require(fromFile == fromMemory, "the file gives what its bytes give from memory");

  host.calls.clear();
  redressPlayer(host, random);
  require(lowestFreeDescriptor() == freeDescriptor, "the shop file closed after a re-dress");
  checkRedress(host.calls, fromMemory);
  return 0;
}
