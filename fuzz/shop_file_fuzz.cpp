// The shop file through the real file: the input's bytes as the shop file in
// a folder laid out as the game's, read by loadCatalogue and by a whole
// re-dress. Slower than the reader from memory, for what only the file path
// does: the path beside the executable, the file opened and closed.
#include <cstdint>
#include <vector>

#include "catalogue/load_catalogue.h"
#include "open_descriptors.h"
#include "redress_check.h"
#include "shop_input.h"
#include "shuffle/redress_player.h"
#include "support/fixed_seed.h"
#include "support/game_folder.h"
#include "support/substitute_host.h"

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

  folder.write(input.text());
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
