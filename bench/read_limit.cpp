/*
 * Measures the least work of a re-dress by planning it first and replaying it later. The
 * constructor runs the real reader over the bytes in memory, with an observer that records each
 * four-field entry, and builds the item index. run then does only the file read, the line-end
 * pass, the hashing, lookups and appends, and the dressing. readWholeFileOnce and dressFrom serve
 * FieldsFloor too, so both are charged alike for them.
 */
#include "read_limit.h"

#include <cstdio>
#include <cstring>

#include "catalogue/load_catalogue.h"
#include "shuffle/redress_player.h"

namespace wardrift {
namespace {

// Keeps the memchr pass from being left out.
volatile std::size_t lineEndsSeen;

// A host that gives no item table is treated as having one of zero entries.
ItemTableView tableOf(HostGame& host) {
  std::optional<ItemTableView> table = host.itemTable();
  return table ? *table : ItemTableView{0, nullptr, nullptr};
}

}  // namespace

bool readWholeFileOnce(const std::string& path, std::vector<char>& buffer, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  // Asks for one byte more than expected, so a file that has grown returns size + 1 and fails the
  // comparison, as a shorter one does.
  std::size_t got = std::fread(buffer.data(), 1, size + 1, file);
  std::fclose(file);
  return got == size;
}

void dressFrom(const ClothesCatalogue& catalogue, HostGame& host, std::mt19937& engine) {
  HostAddress player = host.findPlayer(-1);
  dressPlayer(host, player, host.clothingDesc(host.playerData(player)), catalogue, engine);
}

ReadLimit::ReadLimit(std::string path, const std::string& bytes, HostGame& host)
    : path_(std::move(path)),
      buffer_(bytes.size() + 1),
      size_(bytes.size()),
      items_(tableOf(host)) {
  struct Planner final : CatalogueObserver {
    void clothesSectionBegins(std::uint32_t) override {}
    void clothesSectionEnds(std::uint32_t) override {}
    void entryTaken(std::uint32_t, std::uint32_t slot, const char* item,
                    const char* part) override {
      // Entry holds strings of its own, so the names outlive this callback.
      entries->push_back({item, part, slot, true});
    }
    void entryNotTaken(std::uint32_t, EntryRejection why, const char* item,
                       std::int32_t slot) override {
      if (why == EntryRejection::kFewerThanFourFields) return;  // no HashKey call
      bool lookedUp = why != EntryRejection::kSlotOutOfRange;
      // An out-of-range slot is stored as 0 with lookedUp false; run tests the flag before it
      // indexes the catalogue, so that 0 is never used as a slot.
      entries->push_back({item, "", lookedUp ? static_cast<std::uint32_t>(slot) : 0, lookedUp});
    }
    std::vector<Entry>* entries;
  } planner;
  planner.entries = &entries_;
  ClothesCatalogue catalogue;
  MemoryByteSource source({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  readCatalogue(source, catalogue, host, &planner);
}

bool ReadLimit::run(HostGame& host, std::mt19937& engine) {
  if (!readWholeFileOnce(path_, buffer_, size_)) return false;
  std::size_t lines = 0;
  for (const char *at = buffer_.data(), *end = at + size_;
       (at = static_cast<const char*>(std::memchr(at, '\n', end - at))) != nullptr; ++at) {
    ++lines;
  }
  lineEndsSeen = lines;

  ClothesCatalogue catalogue;
  for (const Entry& entry : entries_) {
    // Hashing comes before the lookedUp test because the reader hashes the item even when its slot
    // is out of range.
    Key item = host.hashKey(entry.item.c_str());
    if (!entry.lookedUp || items_.lookup(item) != ItemLookup::kFlagged) continue;
    if (!catalogue[entry.slot].append({item, host.hashKey(entry.part.c_str())})) return false;
  }
  dressFrom(catalogue, host, engine);
  return true;
}

std::size_t ReadLimit::hashKeyCalls() const {
  std::size_t calls = 0;
  // A taken entry costs two calls, item and part; one not taken costs the item's alone. Two taken
  // and one not make 5.
  for (const Entry& entry : entries_) calls += entry.part.empty() ? 1 : 2;
  return calls;
}

}  // namespace wardrift
