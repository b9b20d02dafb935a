#include "tools/catalogue/shop_reading.h"

#include <algorithm>
#include <new>
#include <utility>

#include "catalogue/byte_source.h"
#include "catalogue/line_pieces.h"
#include "catalogue/load_catalogue.h"
#include "catalogue/tokens.h"
#include "tools/catalogue/near_words.h"
#include "tools/catalogue/notes.h"

namespace wardrift {
namespace {

// The text cut into pieces exactly as the reader cuts it, to its end, each
// a view of `bytes`: the reader's piece is those bytes, with an LF for a line
// end of LF or CR LF.
std::vector<PieceRow> rowsOf(std::span<const std::uint8_t> bytes) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::vector<PieceRow> rows;
  // Every line is a piece at least.
  rows.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  MemoryByteSource source(bytes);
  LinePieceReader reader(source);
  // Without its block the reader reads nothing: no rows would read as an
  // empty file.
  if (!reader.hasBlock()) throw std::bad_alloc();
  std::size_t at = 0;
  for (std::uint32_t line = 1; reader.next(); line += reader.endsLine() ? 1 : 0) {
    bool sameLine = !rows.empty() && rows.back().line == line;
    PieceRow row;
    row.line = line;
    row.number = sameLine ? rows.back().number + 1 : 1;
    row.endsLine = reader.endsLine();
    std::size_t length = reader.pieceLength() - (row.endsLine ? 1 : 0);
    row.start = text.data() + at;
    row.length = static_cast<std::uint16_t>(length);
    at += length;
    if (row.endsLine) at += text[at] == '\r' ? 2 : 1;
    rows.push_back(row);
  }
  // Each line's length and whether it was cut, once its pieces are all there.
  for (std::size_t first = 0, end = 0; first < rows.size(); first = end) {
    std::size_t lineBytes = 0;
    for (end = first; end < rows.size() && rows[end].line == rows[first].line; ++end) {
      lineBytes += rows[end].length;
    }
    for (std::size_t i = first; i < end; ++i) {
      rows[i].lineIsCut = end - first > 1;
      rows[i].lineBytes = static_cast<std::uint32_t>(lineBytes);
    }
  }
  return rows;
}

// Fills in the rows from what the reader tells, piece by piece; the names it
// gives are the piece's own fields.
class RowObserver final : public CatalogueObserver {
 public:
  explicit RowObserver(std::vector<PieceRow>& rows) : rows_(rows) {}

  void pieceBegins(std::uint32_t) override {
    ++read_;
    current().read = true;
  }
  void clothesSectionBegins(std::uint32_t) override { current().beginsClothes = true; }
  void clothesSectionEnds(std::uint32_t) override { current().endsClothes = true; }
  void entryTaken(std::uint32_t, std::uint32_t slot, const char*, const char*) override {
    current().entry = PieceRow::Entry::kTaken;
    current().slot = static_cast<std::int32_t>(slot);
  }
  void entryNotTaken(std::uint32_t, EntryRejection why, const char*, std::int32_t slot) override {
    current().entry = PieceRow::Entry::kNotTaken;
    current().why = static_cast<std::uint8_t>(why);
    current().slot = slot;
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
    Fields fields = row.fields();
    if (fields.size() >= 2 && fields[0] == "section" &&
        sameIgnoringAsciiCase(fields[1], "prices")) {
      pricesSeen = true;
    }
  }
}

}  // namespace

void ShopReading::forEachFinding(const std::function<void(const Finding&)>& take) const {
  for (const std::vector<Note>* list : {&notes, &rejections}) {
    for (const Note& note : *list) take(findingOf(*this, note));
  }
}

std::vector<Finding> ShopReading::findings() const {
  std::vector<Finding> all;
  all.reserve(notes.size() + rejections.size());
  forEachFinding([&](const Finding& finding) { all.push_back(finding); });
  return all;
}

std::array<std::size_t, kSlotCount> ShopReading::picksPerSlot() const {
  std::array<std::size_t, kSlotCount> picks{};
  for (std::uint32_t slot = 0; slot < kSlotCount; ++slot) picks[slot] = catalogue[slot].size();
  return picks;
}

ShopReading readShop(std::string fileName, std::vector<std::uint8_t> bytes,
                     std::optional<ItemTable> table, OfflineHost& host) {
  ShopReading shop;
  shop.fileName = std::move(fileName);
  shop.bytes = std::move(bytes);
  shop.rows = rowsOf(shop.bytes);
  shop.encoding = encodingOf(shop.bytes);
  shop.charset = charsetOf(shop.bytes);
  shop.hasLineFeed = std::find(shop.bytes.begin(), shop.bytes.end(), '\n') != shop.bytes.end();
  shop.table = std::move(table);
  if (shop.table) {
    host.useItemTable(shop.table->positions, shop.table->itemCount);
    shop.tableNames.emplace(shop.table->positions);
  }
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
