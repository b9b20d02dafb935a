#include "tools/catalogue/shop_reading.h"

#include <algorithm>
#include <new>
#include <utility>

#include "catalogue/byte_source.h"
#include "catalogue/line_pieces.h"
#include "catalogue/load_catalogue.h"
#include "catalogue/tokens.h"
#include "tools/catalogue/notes.h"
#include "tools/catalogue/rejections.h"

namespace wardrift {
namespace {

// The text cut into pieces exactly as the reader cuts it, to its end.
std::vector<PieceRow> rowsOf(std::span<const std::uint8_t> bytes) {
  std::vector<PieceRow> rows;
  MemoryByteSource source(bytes);
  LinePieceReader reader(source);
  // Without its block the reader reads nothing: no rows would read as an
  // empty file.
  if (!reader.hasBlock()) throw std::bad_alloc();
  for (std::uint32_t line = 1; reader.next(); line += reader.endsLine() ? 1 : 0) {
    bool sameLine = !rows.empty() && rows.back().line == line;
    PieceRow row;
    row.line = line;
    row.number = sameLine ? rows.back().number + 1 : 1;
    row.text.assign(reader.piece(), reader.pieceLength());
    row.endsLine = reader.endsLine();
    row.fields = tokensOf(row.text);
    rows.push_back(std::move(row));
  }
  // Each line's length and whether it was cut, once its pieces are all there.
  for (std::size_t first = 0, end = 0; first < rows.size(); first = end) {
    std::size_t lineBytes = 0;
    for (end = first; end < rows.size() && rows[end].line == rows[first].line; ++end) {
      lineBytes += rows[end].text.size() - (rows[end].endsLine ? 1 : 0);
    }
    for (std::size_t i = first; i < end; ++i) {
      rows[i].lineIsCut = end - first > 1;
      rows[i].lineBytes = lineBytes;
    }
  }
  return rows;
}

// Fills in the rows from what the reader tells, piece by piece. Its names
// point into its line buffer, so they are copied.
class RowObserver final : public CatalogueObserver {
 public:
  explicit RowObserver(std::vector<PieceRow>& rows) : rows_(rows) {}

  void pieceBegins(std::uint32_t) override {
    ++read_;
    current().read = true;
  }
  void clothesSectionBegins(std::uint32_t) override { current().beginsClothes = true; }
  void clothesSectionEnds(std::uint32_t) override { current().endsClothes = true; }
  void entryTaken(std::uint32_t, std::uint32_t slot, const char* item, const char* part) override {
    current().taken = TakenEntry{slot, item, part};
  }
  void entryNotTaken(std::uint32_t, EntryRejection why, const char* item,
                     std::int32_t slot) override {
    current().notTaken = NotTakenEntry{why, item, slot};
  }

 private:
  // The reader's pieces are the first of the rows, cut alike.
  PieceRow& current() { return rows_[std::min(read_, rows_.size()) - 1]; }

  std::vector<PieceRow>& rows_;
  std::size_t read_ = 0;
};

// The clothes section's bounds are the reader's, as it told them; where the
// prices section begins it does not tell, so that is the first "section"
// line naming prices (in any case, as the reader compares).
void placeInSections(ShopReading& shop) {
  bool pricesSeen = false;
  for (std::size_t i = 0; i < shop.rows.size(); ++i) {
    PieceRow& row = shop.rows[i];
    if (shop.clothesEnd && i > *shop.clothesEnd) {
      row.section = Section::kAfterEnd;
    } else if (shop.clothesBegin && i > *shop.clothesBegin) {
      row.section = Section::kClothes;
    } else {
      row.section = pricesSeen ? Section::kPrices : Section::kBeforePrices;
    }
    if (row.fields.size() >= 2 && row.fields[0] == "section" &&
        equalsIgnoringAsciiCase(row.fields[1].c_str(), "prices")) {
      pricesSeen = true;
    }
  }
}

}  // namespace

std::vector<Finding> ShopReading::findings() const {
  std::vector<Finding> all;
  all.reserve(notes.size() + rejections.size());
  for (const std::vector<Note>* list : {&notes, &rejections}) {
    for (const Note& note : *list) all.push_back(note.finding);
  }
  return all;
}

std::array<std::size_t, kSlotCount> ShopReading::picksPerSlot() const {
  std::array<std::size_t, kSlotCount> picks{};
  for (std::uint32_t slot = 0; slot < kSlotCount; ++slot) picks[slot] = catalogue[slot].size();
  return picks;
}

const ItemTableLines& ShopReading::tablePositions() const {
  static const ItemTableLines kNoPositions;
  return table ? table->positions : kNoPositions;
}

ShopReading readShop(std::string fileName, std::vector<std::uint8_t> bytes,
                     std::optional<ItemTable> table, OfflineHost& host) {
  ShopReading shop;
  shop.fileName = std::move(fileName);
  shop.rows = rowsOf(bytes);
  shop.encoding = encodingOf(bytes);
  shop.hasLineFeed = std::find(bytes.begin(), bytes.end(), '\n') != bytes.end();
  shop.bytes = std::move(bytes);
  shop.table = std::move(table);
  if (shop.table) host.useItemTable(shop.table->positions, shop.table->itemCount);
  MemoryByteSource source(shop.bytes);
  RowObserver observer(shop.rows);
  // Off the host's threads, running out of memory may throw.
  if (readCatalogue(source, shop.catalogue, host, &observer) == CatalogueRead::kOutOfMemory) {
    throw std::bad_alloc();
  }
  for (std::size_t i = 0; i < shop.rows.size(); ++i) {
    if (shop.rows[i].beginsClothes) shop.clothesBegin = i;
    if (shop.rows[i].endsClothes) shop.clothesEnd = i;
  }
  placeInSections(shop);
  shop.notes = notesOn(shop);
  shop.rejections = rejectionsOn(shop);
  return shop;
}

}  // namespace wardrift
