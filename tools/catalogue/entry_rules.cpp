// Rules over the entry lines of the clothes section: a slot that is never
// drawn, a slot field that is no plain number, an item the lookup cannot
// reach.
#include "catalogue/tokens.h"
#include "host/host_addresses.h"
#include "shuffle/shuffle_slots.h"
#include "tools/catalogue/count_text.h"
#include "tools/catalogue/note_rules.h"
#include "tools/catalogue/notes.h"

namespace wardrift {
namespace {

bool isShuffled(std::uint32_t slot) {
  for (const ShuffleSlot& row : kShuffleSlots) {
    if (row.slot == slot) return true;
  }
  return false;
}

// "0, 2, 3, 13, 14, 15, 16 and 17"
std::string shuffledSlotsText() {
  std::string text;
  for (std::size_t i = 0; i < kShuffleSlots.size(); ++i) {
    if (i > 0) text += i + 1 == kShuffleSlots.size() ? " and " : ", ";
    text += std::to_string(kShuffleSlots[i].slot);
  }
  return text;
}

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

std::optional<std::string> emptyFieldNote(const ShopReading& shop, std::size_t row) {
  const PieceRow& piece = shop.rows[row];
  if (!piece.taken && !piece.notTaken) return std::nullopt;
  std::optional<std::size_t> before = fieldsBeforeEmptyField(piece.text);
  // After the fourth field, the fields that move up are not read.
  if (!before || *before >= 4 || *before > piece.fields.size()) return std::nullopt;
  std::string text = "an empty field between two commas after " +
                     quoted(piece.fields[*before - 1]) +
                     " is no field to the reader: the fields after it move up one place";
  if (piece.fields.size() < 4) return text + ", so the line has fewer than four fields";
  return text + ", so the part is read from " + quoted(piece.fields[2]) + " and the slot from " +
         quoted(piece.fields[3]);
}

std::optional<std::string> slotNeverDrawnNote(const ShopReading& shop, std::size_t row) {
  const std::optional<TakenEntry>& taken = shop.rows[row].taken;
  if (!taken || isShuffled(taken->slot)) return std::nullopt;
  return "taken, but slot " + std::to_string(taken->slot) +
         " is never drawn: a re-dress sets only slots " + shuffledSlotsText();
}

std::optional<std::string> slotFieldNote(const ShopReading& shop, std::size_t row) {
  const PieceRow& piece = shop.rows[row];
  std::optional<std::int32_t> slot = slotRead(piece);
  if (!slot || piece.fields.size() < 4 || isPlainDecimal(piece.fields[3])) return std::nullopt;
  return "the slot field " + quoted(piece.fields[3]) +
         " is not a plain decimal number: the reader reads it as " + std::to_string(*slot);
}

std::optional<std::string> itemTablePositionNote(const ShopReading& shop, std::size_t row) {
  const std::optional<NotTakenEntry>& entry = shop.rows[row].notTaken;
  if (!entry || !shop.table || entry->why == EntryRejection::kFewerThanFourFields) {
    return std::nullopt;
  }
  const ItemTable& table = *shop.table;
  std::optional<std::size_t> first = positionOf(table, entry->item);
  if (!first) return std::nullopt;
  std::string item = "item " + quoted(entry->item);
  if (entry->why == EntryRejection::kItemNotInTable) {
    return item + " stands at position " + std::to_string(*first) +
           " of the item table, beyond the " + counted(table.searched(), "position", "positions") +
           " the game searches (itemCount " + std::to_string(table.itemCount) + ", at most " +
           std::to_string(host::kItemTableSize) + ")";
  }
  if (auto flagged = flaggedAfter(table, entry->item, *first)) {
    return item + " is flagged at position " + std::to_string(*flagged) +
           " of the item table, but the game looks only at its first position, " +
           std::to_string(*first) + ", which is not flagged";
  }
  return std::nullopt;
}

}  // namespace wardrift
