#include "tools/catalogue/report.h"

#include <algorithm>

#include "tools/catalogue/count_text.h"
#include "tools/catalogue/near_words.h"
#include "tools/catalogue/notes.h"
#include "tools/catalogue/outcome_chances.h"
#include "tools/catalogue/shown_field.h"

namespace wardrift {
namespace {

std::string number(std::uint64_t value) {
  return std::to_string(value);
}

std::string entriesText(std::uint64_t count) {
  return counted(count, "entry", "entries");
}

std::string placeOfRow(const ShopReading& shop, std::size_t row) {
  return placeName(shop.rows[row].place());
}

std::string sectionText(const ShopReading& shop) {
  if (!shop.clothesBegin) {
    return "clothes section: not found (no \"section Clothes\" line after a \"section prices\" "
           "line)\n";
  }
  // Places as the notes name them: a long line's piece, not its line alone.
  std::string text = "clothes section: begins at " + placeOfRow(shop, *shop.clothesBegin);
  if (shop.clothesEnd) return text + ", ends at " + placeOfRow(shop, *shop.clothesEnd) + "\n";
  return text + ", no end line: read to the end of the file\n";
}

std::string tableText(const std::optional<ItemTable>& table) {
  if (!table) return "item table: none given, every item counts as flagged\n";
  return "item table: " + number(table->positions.size()) + " positions, itemCount " +
         number(table->itemCount) + "; lookups search the first " + number(table->searched()) +
         " positions\n";
}

std::string notesText(const ShopReading& shop) {
  std::string text = "notes: " + number(shop.notes.size()) + "\n";
  for (const Note& note : shop.notes) text += "  " + noteLine(shop.fileName, note) + "\n";
  return text;
}

// "HEADING: N", then "  FILE:LINE: TEXT" for each of the N rows that `textOf`
// has a text for.
template <class TextOf>
std::string rowList(const ShopReading& shop, std::string_view heading, TextOf textOf) {
  std::string lines;
  std::size_t count = 0;
  for (const PieceRow& row : shop.rows) {
    std::optional<std::string> text = textOf(row);
    if (!text) continue;
    ++count;
    lines += "  " + placePrefix(shop.fileName, row.place()) + " " + *text + "\n";
  }
  return std::string(heading) + ": " + number(count) + "\n" + lines;
}

std::string takenText(const ShopReading& shop) {
  return rowList(shop, "entry lines taken", [](const PieceRow& row) -> std::optional<std::string> {
    if (!row.taken) return std::nullopt;
    return "slot " + number(row.taken->slot) + ", item " + shownField(row.taken->item) + ", part " +
           shownField(row.taken->part);
  });
}

std::string notTakenText(const ShopReading& shop) {
  return rowList(shop, "entry lines not taken",
                 [&](const PieceRow& row) -> std::optional<std::string> {
                   if (!row.notTaken) return std::nullopt;
                   return rejectionText(shop, *row.notTaken);
                 });
}

std::string outcomeName(const OutcomeChance& outcome, const OfflineHost& host) {
  if (outcome.pick == ClothingPick{0, 0}) return "-";
  return shownField(host.nameOf(outcome.pick.itemKey)) + "/" +
         shownField(host.nameOf(outcome.pick.partKey));
}

std::string outcomeNotes(const OutcomeChance& outcome, bool emptyDefault) {
  std::string notes;
  if (outcome.entries > 1 || (outcome.entries == 1 && outcome.isDefault)) {
    notes = entriesText(outcome.entries);
  }
  if (outcome.isDefault)
    notes += (notes.empty() ? "" : "; ") + std::string(emptyDefault ? "no pick" : "default");
  return notes.empty() ? notes : " (" + notes + ")";
}

// "    2/15       13.33%  ": the fraction left-aligned, the percentage right.
std::string chanceColumns(const OutcomeChance& outcome) {
  ChanceText chance = chanceText(outcome.chance());
  chance.fraction.resize(std::max<std::size_t>(chance.fraction.size(), 9), ' ');
  chance.percent.insert(0, 7 - std::min<std::size_t>(chance.percent.size(), 7), ' ');
  return "    " + chance.fraction + " " + chance.percent + "  ";
}

std::string chancesText(const ClothesCatalogue& catalogue, OfflineHost& host) {
  std::string text = "outcome chances of the shuffled slots:\n";
  for (const ShuffleSlot& row : kShuffleSlots) {
    const PickList& list = catalogue[row.slot];
    bool named = row.defaultItemName != nullptr;
    text += "  slot " + number(row.slot) + ", " + entriesText(list.size()) + ":\n";
    for (const OutcomeChance& outcome : outcomeChances(row, list, host)) {
      text += chanceColumns(outcome) + outcomeName(outcome, host) + outcomeNotes(outcome, !named) +
              "\n";
    }
  }
  return text;
}

}  // namespace

std::string formatReport(const ShopReading& shop, OfflineHost& host) {
  return sectionText(shop) + tableText(shop.table) + "\n" + notesText(shop) + "\n" +
         takenText(shop) + notTakenText(shop) + "\n" + chancesText(shop.catalogue, host);
}

std::string formatCheck(const ShopReading& shop) {
  std::string text;
  for (const Note& note : shop.notes) text += noteLine(shop.fileName, note) + "\n";
  for (const PieceRow& row : shop.rows) {
    if (!row.notTaken) continue;
    text += placePrefix(shop.fileName, row.place()) +
            " not taken: " + rejectionText(shop, *row.notTaken) + "\n";
  }
  return text;
}

std::string rejectionText(const ShopReading& shop, const NotTakenEntry& entry) {
  std::string item = shownField(entry.item);
  std::string slot = " (slot " + std::to_string(entry.slot) + ")";
  switch (entry.why) {
    case EntryRejection::kFewerThanFourFields:
      return "fewer than four fields (first field " + item + ")";
    case EntryRejection::kSlotOutOfRange:
      return "slot " + std::to_string(entry.slot) + " is out of range 0 to 17 (item " + item + ")";
    case EntryRejection::kItemNotInTable: {
      std::string text = "item " + item + " is not in the item table" + slot;
      const ItemTableLines& names = shop.tablePositions();
      // An item that stands beyond the positions searched has a note of its own.
      auto has = [&](auto match) { return std::find_if(names.begin(), names.end(), match); };
      if (has([&](const auto& position) { return position.first == entry.item; }) != names.end()) {
        return text;
      }
      auto near = has([&](const auto& position) { return isNearName(position.first, entry.item); });
      if (near == names.end()) return text;
      return text + "; it has " + shownField(near->first) + ", one letter or case away";
    }
    case EntryRejection::kItemNotFlagged:
      return "item " + item + " is not flagged in the item table" + slot;
  }
  return {};
}

}  // namespace wardrift
