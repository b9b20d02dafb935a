// The shop file reader and the re-dress at speed: arbitrary bytes as the
// shop file and an arbitrary item table, read from memory, every verdict the
// reader reports checked against the item table, then the outfit drawn from
// that catalogue. A broken invariant aborts.
#include <cstdint>

#include "catalogue/load_catalogue.h"
#include "redress_check.h"
#include "shop_input.h"
#include "shuffle/redress_player.h"
#include "support/substitute_host.h"

namespace wardrift::fuzz {
namespace {

// What the reader told the observer about each entry line, each verdict
// checked against a look of the plain reader's at the item table.
struct SeenEntries final : CatalogueObserver {
  explicit SeenEntries(const SubstituteHost& host) : items(plainItemTable(host)) {}
  plain::Listing lookUp(const char* item) const {
    return plain::lookUp(items, SubstituteHost::keyOf(item));
  }
  void clothesSectionBegins(std::uint32_t) override {}
  void clothesSectionEnds(std::uint32_t) override {}
  void entryTaken(std::uint32_t, std::uint32_t slot, const char* item, const char* part) override {
    require(slot < kSlotCount, "a taken entry's slot is 0 to 17");
    require(lookUp(item) == plain::Listing::kFlagged, "a taken entry's item is flagged");
    ++entryLines;
    require(taken[slot].append({SubstituteHost::keyOf(item), SubstituteHost::keyOf(part)}),
            "memory for the picks seen");
  }
  void entryNotTaken(std::uint32_t, EntryRejection why, const char* item,
                     std::int32_t slot) override {
    plain::Listing listing = lookUp(item);
    switch (why) {
      case EntryRejection::kFewerThanFourFields:
        break;
      case EntryRejection::kSlotOutOfRange:
        require(slot < 0 || slot >= static_cast<std::int32_t>(kSlotCount), "a bad slot is bad");
        break;
      case EntryRejection::kItemNotInTable:
        require(listing == plain::Listing::kNotListed, "an item not taken as unlisted is unlisted");
        break;
      case EntryRejection::kItemNotFlagged:
        require(listing == plain::Listing::kNotFlagged,
                "an item not taken as unflagged is unflagged");
        break;
    }
    ++entryLines;
  }
  plain::ItemTable items;
  std::size_t entryLines = 0;
  ClothesCatalogue taken;
};

void checkCatalogue(const ClothesCatalogue& catalogue, const SeenEntries& seen) {
  std::size_t picks = 0;
  for (std::uint32_t slot = 0; slot < kSlotCount; ++slot) {
    picks += catalogue[slot].size();
    require(catalogue[slot] == seen.taken[slot], "each list holds the entries taken, in order");
    for (const ClothingPick& pick : catalogue[slot]) {
      require(plain::lookUp(seen.items, pick.itemKey) == plain::Listing::kFlagged,
              "only flagged items");
    }
  }
  require(picks <= seen.entryLines, "no more picks than entry lines");
}

}  // namespace
}  // namespace wardrift::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wardrift;
  using namespace wardrift::fuzz;
  ShopInput input = splitShopInput(data, size);
  SubstituteHost host;
  fillItemTable(host, input);

  ClothesCatalogue catalogue;
  SeenEntries seen(host);
  MemoryByteSource source(input.file);
  require(readCatalogue(source, catalogue, host, &seen) == CatalogueRead::kRead,
          "memory for the catalogue");
  checkCatalogue(catalogue, seen);

  // The re-dress from this catalogue, as redressPlayer makes it once read.
  static std::mt19937 engine(1);
  host.calls.clear();
  dressPlayer(host, SubstituteHost::kPlayer, SubstituteHost::kClothingDesc, catalogue, engine);
  checkRedress(host.calls, catalogue);
  return 0;
}
