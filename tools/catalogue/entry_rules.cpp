// Rules over the entry lines of the clothes section: a slot that is never
// drawn, a slot field that is no plain number, an item the lookup cannot
// reach.
#include "catalogue/tokens.h"
#include "host/host_addresses.h"
#include "tools/catalogue/note_rules.h"
#include "tools/catalogue/notes.h"
#include "tools/catalogue/shuffled_slots.h"
#include "tools/common/codes.h"

namespace wardrift {
namespace {

// A flagged position of the table among `positions` after the first, within
// those searched.
std::optional<std::uint32_t> flaggedAfterFirst(const ItemTable& table,
                                               const std::vector<std::uint32_t>& positions) {
  for (std::size_t i = 1; i < positions.size() && positions[i] <= table.searched(); ++i) {
    if (table.positions[positions[i] - 1].second != 0) return positions[i];
  }
  return std::nullopt;
}

// The slot the reader read from an entry line with four fields or more.
std::optional<std::int32_t> slotRead(const PieceRow& piece) {
  if (piece.entry == PieceRow::Entry::kTaken) return piece.slot;
  if (piece.entry == PieceRow::Entry::kNotTaken &&
      piece.rejection() != EntryRejection::kFewerThanFourFields) {
    return piece.slot;
  }
  return std::nullopt;
}

// How many fields stand before the first run of delimiters with two commas
// in it (an empty field between them, which the reader does not count), up
// to the piece's first NUL; none without such a run.
std::optional<std::size_t> fieldsBeforeEmptyField(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::size_t fields = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (!isTokenDelimiter(text[i])) {
      ++fields;
      while (i < text.size() && !isTokenDelimiter(text[i])) ++i;
      continue;
    }
    std::size_t commas = 0;
    for (; i < text.size() && isTokenDelimiter(text[i]); ++i) commas += text[i] == ',' ? 1 : 0;
    if (commas >= 2 && fields > 0) return fields;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Finding> emptyFieldNote(const ShopReading& shop, std::size_t row) {
  const PieceRow& piece = shop.rows[row];
  if (piece.entry == PieceRow::Entry::kNone) return std::nullopt;
  std::optional<std::size_t> before = fieldsBeforeEmptyField(piece.text());
  Fields fields = piece.fields();
  // After the fourth field, the fields that move up are not read.
  if (!before || *before >= 4 || *before > fields.size()) return std::nullopt;
  MessageArg field = fieldArg(shop, "field", fields[*before - 1]);
  Message todo{"todo.remove_comma", {}};
  if (fields.size() < 4) {
    return noteFinding(code::kShopEmptyField, {"shop.empty_field_too_few", {field}}, todo);
  }
  return noteFinding(
      code::kShopEmptyField,
      {"shop.empty_field_moves_up",
       {field, fieldArg(shop, "part", fields[2]), fieldArg(shop, "slot", fields[3])}},
      todo);
}

std::optional<Finding> slotNeverDrawnNote(const ShopReading& shop, std::size_t row) {
  std::optional<TakenEntry> taken = shop.rows[row].taken();
  if (!taken || shuffleSlotOf(taken->slot) != nullptr) return std::nullopt;
  MessageArg slots{"slots", shuffledSlotList(", ", " and ")};
  return noteFinding(code::kShopSlotNeverDrawn,
                     {"shop.slot_never_drawn", {numberArg("slot", taken->slot), slots}},
                     {"todo.use_shuffled_slot", {slots}});
}

std::optional<Finding> slotFieldNote(const ShopReading& shop, std::size_t row) {
  const PieceRow& piece = shop.rows[row];
  std::optional<std::int32_t> slot = slotRead(piece);
  Fields fields = piece.fields();
  if (!slot || fields.size() < 4 || isPlainDecimal(fields[3])) return std::nullopt;
  return noteFinding(code::kShopSlotNotPlain,
                     {"shop.slot_not_plain",
                      {fieldArg(shop, "field", fields[3]), {"slot", std::to_string(*slot)}}},
                     {"todo.write_plain_slot", {}});
}

std::optional<Finding> itemTablePositionNote(const ShopReading& shop, std::size_t row) {
  std::optional<NotTakenEntry> entry = shop.rows[row].notTaken();
  if (!entry || !shop.table || entry->why == EntryRejection::kFewerThanFourFields) {
    return std::nullopt;
  }
  const ItemTable& table = *shop.table;
  std::vector<std::uint32_t> positions = shop.tableNames->positionsOf(entry->item);
  if (positions.empty()) return std::nullopt;
  std::uint32_t first = positions[0];
  MessageArg item = fieldArg(shop, "item", entry->item);
  if (entry->why == EntryRejection::kItemNotInTable) {
    std::uint32_t searched = table.searched();
    return noteFinding(
        code::kTableItemBeyondSearched,
        {searched == 1 ? "table.beyond_searched.one" : "table.beyond_searched.other",
         {item, numberArg("position", first), numberArg("searched", searched),
          numberArg("item_count", table.itemCount), numberArg("most", host::kItemTableSize)}},
        {"todo.item_within_searched", {}});
  }
  if (auto flagged = flaggedAfterFirst(table, positions)) {
    return noteFinding(
        code::kTableFlaggedLater,
        {"table.flagged_later", {item, numberArg("flagged", *flagged), numberArg("first", first)}},
        {"todo.item_flagged_first", {}});
  }
  return std::nullopt;
}

}  // namespace wardrift
