// A shop file read once, as the tool examines it: one row per line piece,
// with what the plug-in's own reader did with it, the catalogue it made, the
// item table it was read against, and the notes on it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/clothes_catalogue.h"
#include "tools/catalogue/file_charset.h"
#include "tools/catalogue/item_table_file.h"
#include "tools/catalogue/note.h"
#include "tools/catalogue/piece_row.h"
#include "tools/catalogue/table_names.h"
#include "tools/common/offline_host.h"
#include "tools/common/text_encoding.h"

namespace wardrift {

// The rows view `bytes`: a reading moves, but is never copied.
struct ShopReading {
  ShopReading() = default;
  ShopReading(ShopReading&&) = default;
  ShopReading& operator=(ShopReading&&) = default;
  ShopReading(const ShopReading&) = delete;
  ShopReading& operator=(const ShopReading&) = delete;

  std::string fileName;  // as the places name it: the path as given
  std::vector<std::uint8_t> bytes;
  TextEncoding encoding = TextEncoding::kSingleByte;
  Charset charset = Charset::kAscii;  // how its names read as text for people
  bool hasLineFeed = false;           // without one, the whole file is one line
  // Every piece of the text in file order, past an end line too, where the
  // reader stops looking.
  std::vector<PieceRow> rows;
  std::optional<std::size_t> clothesBegin;  // the row of the line that began the clothes section
  std::optional<std::size_t> clothesEnd;    // the row of its end line
  ClothesCatalogue catalogue;
  std::optional<ItemTable> table;        // none: every item counts as flagged
  std::optional<TableNames> tableNames;  // the table's names, indexed
  std::vector<Note> notes;               // in file order
  std::vector<Note> rejections;          // one per entry line not taken, in file order

  // The notes, then the entry lines not taken: what --check tells. Each
  // finding is made as it is handed out.
  void forEachFinding(const std::function<void(const Finding&)>& take) const;
  std::vector<Finding> findings() const;
  // The picks the catalogue holds for each slot.
  std::array<std::size_t, kSlotCount> picksPerSlot() const;
};

// Gives `host` the table, when there is one, reads `bytes` with the plug-in's
// reader, its observer filling in the rows, and makes the notes.
ShopReading readShop(std::string fileName, std::vector<std::uint8_t> bytes,
                     std::optional<ItemTable> table, OfflineHost& host);

}  // namespace wardrift
