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

// The first position at or after `from` that holds `name`, counted from 1.
std::optional<std::size_t> positionOf(const ItemTable& table, const std::string& name,
                                      std::size_t from = 1) {
  for (std::size_t i = from - 1; i < table.positions.size(); ++i) {
    if (table.positions[i].first == name) return i + 1;
  }
  return std::nullopt;
}

// A flagged position of `name` after its first one, within those searched.
std::optional<std::size_t> flaggedAfter(const ItemTable& table, const std::string& name,
                                        std::size_t first) {
  for (auto at = positionOf(table, name, first + 1); at && *at <= table.searched();
       at = positionOf(table, name, *at + 1)) {
    if (table.positions[*at - 1].second != 0) return at;
  }
  return std::nullopt;
}

// The slot the reader read from an entry line with four fields or more.
std::optional<std::int32_t> slotRead(const PieceRow& piece) {
  if (piece.taken) return static_cast<std::int32_t>(piece.taken->slot);
  if (piece.notTaken && piece.notTaken->why != EntryRejection::kFewerThanFourFields) {
    return piece.notTaken->slot;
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
  if (!piece.taken && !piece.notTaken) return std::nullopt;
  std::optional<std::size_t> before = fieldsBeforeEmptyField(piece.text);
  // After the fourth field, the fields that move up are not read.
  if (!before || *before >= 4 || *before > piece.fields.size()) return std::nullopt;
  MessageArg field = fieldArg("field", piece.fields[*before - 1]);
  Message todo{"todo.remove_comma", {}};
  if (piece.fields.size() < 4) {
    return noteFinding(code::kShopEmptyField, {"shop.empty_field_too_few", {field}}, todo);
  }
  return noteFinding(
      code::kShopEmptyField,
      {"shop.empty_field_moves_up",
       {field, fieldArg("part", piece.fields[2]), fieldArg("slot", piece.fields[3])}},
      todo);
}

std::optional<Finding> slotNeverDrawnNote(const ShopReading& shop, std::size_t row) {
  const std::optional<TakenEntry>& taken = shop.rows[row].taken;
  if (!taken || shuffleSlotOf(taken->slot) != nullptr) return std::nullopt;
  MessageArg slots{"slots", shuffledSlotList(", ", " and ")};
  return noteFinding(code::kShopSlotNeverDrawn,
                     {"shop.slot_never_drawn", {numberArg("slot", taken->slot), slots}},
                     {"todo.use_shuffled_slot", {slots}});
}

std::optional<Finding> slotFieldNote(const ShopReading& shop, std::size_t row) {
  const PieceRow& piece = shop.rows[row];
  std::optional<std::int32_t> slot = slotRead(piece);
  if (!slot || piece.fields.size() < 4 || isPlainDecimal(piece.fields[3])) return std::nullopt;
  return noteFinding(code::kShopSlotNotPlain,
                     {"shop.slot_not_plain",
                      {fieldArg("field", piece.fields[3]), {"slot", std::to_string(*slot)}}},
                     {"todo.write_plain_slot", {}});
}

std::optional<Finding> itemTablePositionNote(const ShopReading& shop, std::size_t row) {
  const std::optional<NotTakenEntry>& entry = shop.rows[row].notTaken;
  if (!entry || !shop.table || entry->why == EntryRejection::kFewerThanFourFields) {
    return std::nullopt;
  }
  const ItemTable& table = *shop.table;
  std::optional<std::size_t> first = positionOf(table, entry->item);
  if (!first) return std::nullopt;
  MessageArg item = fieldArg("item", entry->item);
  if (entry->why == EntryRejection::kItemNotInTable) {
    std::uint32_t searched = table.searched();
    return noteFinding(
        code::kTableItemBeyondSearched,
        {searched == 1 ? "table.beyond_searched.one" : "table.beyond_searched.other",
         {item, numberArg("position", *first), numberArg("searched", searched),
          numberArg("item_count", table.itemCount), numberArg("most", host::kItemTableSize)}},
        {"todo.item_within_searched", {}});
  }
  if (auto flagged = flaggedAfter(table, entry->item, *first)) {
    return noteFinding(
        code::kTableFlaggedLater,
        {"table.flagged_later", {item, numberArg("flagged", *flagged), numberArg("first", *first)}},
        {"todo.item_flagged_first", {}});
  }
  return std::nullopt;
}

}  // namespace wardrift
