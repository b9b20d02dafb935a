// libFuzzer target: arbitrary bytes as the shop file and an arbitrary item
// table, through the reader the plug-in uses (from memory, and from a real
// file in the host's layout) and through a whole re-dress. Checks what must
// hold for any input; a broken invariant aborts.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/load_catalogue.h"
#include "shuffle/redress_player.h"
#include "shuffle/shuffle_slots.h"
#include "support/fixed_seed.h"
#include "support/game_folder.h"
#include "support/substitute_host.h"

namespace wardrift {
namespace {

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

// What the reader told the observer about each entry line, each verdict
// checked against a fresh look at the item table.
struct SeenEntries final : CatalogueObserver {
  explicit SeenEntries(SubstituteHost& itemTable) : host(itemTable) {}
  void clothesSectionBegins(std::uint32_t) override {}
  void clothesSectionEnds(std::uint32_t) override {}
  void entryTaken(std::uint32_t, std::uint32_t slot, const char* item, const char* part) override {
    require(slot < kSlotCount, "a taken entry's slot is 0 to 17");
    require(host.lookupItem(SubstituteHost::keyOf(item)) == ItemLookup::kFlagged,
            "a taken entry's item is flagged");
    ++entryLines;
    taken[slot].push_back({SubstituteHost::keyOf(item), SubstituteHost::keyOf(part)});
  }
  void entryNotTaken(std::uint32_t, EntryRejection why, const char* item,
                     std::int32_t slot) override {
    ItemLookup lookup = host.lookupItem(SubstituteHost::keyOf(item));
    switch (why) {
      case EntryRejection::kFewerThanFourFields:
        break;
      case EntryRejection::kSlotOutOfRange:
        require(slot < 0 || slot >= static_cast<std::int32_t>(kSlotCount), "a bad slot is bad");
        break;
      case EntryRejection::kItemNotInTable:
        require(lookup == ItemLookup::kNotListed, "an item not taken as unlisted is unlisted");
        break;
      case EntryRejection::kItemNotFlagged:
        require(lookup == ItemLookup::kNotFlagged, "an item not taken as unflagged is unflagged");
        break;
    }
    ++entryLines;
  }
  SubstituteHost& host;
  std::size_t entryLines = 0;
  ClothesCatalogue taken;
};

// The item table: the first token of each line, in order, fills the
// positions (so that names match and repeat as in the file); the trailer's
// seed swaps some keys for random ones and picks the flags, many of them 0.
void fillItemTable(SubstituteHost& host, std::string_view text, std::uint32_t itemCount,
                   std::uint64_t seed) {
  std::mt19937_64 chance(seed);
  constexpr std::string_view kDelimiters = " \t,\r\n";
  std::size_t position = 0;
  for (std::size_t at = 0; at < text.size() && position < host.itemKeys.size();) {
    std::size_t lineEnd = text.find('\n', at);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    std::string_view line = text.substr(at, lineEnd - at);
    at = lineEnd + 1;
    std::size_t begin = line.find_first_not_of(kDelimiters);
    if (begin == std::string_view::npos) continue;
    std::string_view name = line.substr(begin, line.find_first_of(kDelimiters, begin) - begin);
    std::uint64_t roll = chance();
    host.itemKeys[position] =
        roll % 8 == 0 ? static_cast<Key>(roll >> 32) : SubstituteHost::keyOf(name);
    host.itemFlags[position] = roll % 3 == 0 ? 0 : static_cast<std::uint8_t>(roll >> 8);
    ++position;
  }
  host.itemCount = itemCount;
}

void checkCatalogue(const ClothesCatalogue& catalogue, const SeenEntries& seen,
                    SubstituteHost& host) {
  std::size_t picks = 0;
  for (std::uint32_t slot = 0; slot < kSlotCount; ++slot) {
    picks += catalogue[slot].size();
    require(catalogue[slot] == seen.taken[slot], "each list holds the entries taken, in order");
    for (const ClothingPick& pick : catalogue[slot]) {
      require(host.lookupItem(pick.itemKey) == ItemLookup::kFlagged, "only flagged items");
    }
  }
  require(picks <= seen.entryLines, "no more picks than entry lines");
}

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
}  // namespace wardrift

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wardrift;
  static GameFolder folder;
  static OutfitRandom random(&fixedSeed<1>);

  FuzzedDataProvider input(data, size);
  auto itemCount = input.ConsumeIntegral<std::uint32_t>();
  auto tableSeed = input.ConsumeIntegral<std::uint64_t>();
  std::vector<std::uint8_t> file = input.ConsumeRemainingBytes<std::uint8_t>();
  std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());

  SubstituteHost host;
  fillItemTable(host, text, itemCount, tableSeed);
  host.exePath = folder.exePath();

  ClothesCatalogue fromMemory;
  SeenEntries seen(host);
  MemoryByteSource source(file);
  readCatalogue(source, fromMemory, host, &seen);
  checkCatalogue(fromMemory, seen, host);

  folder.write(text);
  ClothesCatalogue fromFile;
  loadCatalogue(fromFile, host);
  require(!folder.shopFileOpen(), "the shop file closed");
  require(fromFile == fromMemory, "the file gives what its bytes give from memory");

  host.calls.clear();
  redressPlayer(host, random);
  require(!folder.shopFileOpen(), "the shop file closed after a re-dress");
  checkRedress(host.calls, fromMemory);
  return 0;
}
