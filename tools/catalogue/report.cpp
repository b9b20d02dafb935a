#include "tools/catalogue/report.h"

#include <cstdio>

#include "tools/catalogue/notes.h"
#include "tools/catalogue/outcome_chances.h"
#include "tools/catalogue/shown_field.h"

namespace wardrift {
namespace {

std::string number(std::uint64_t value) {
  return std::to_string(value);
}

std::string entriesText(std::uint64_t count) {
  return number(count) + (count == 1 ? " entry" : " entries");
}

std::string sectionText(const ShopReading& shop) {
  const ReadingLog& log = shop.log;
  if (!log.clothesBeginPiece) {
    return "clothes section: not found (no \"section Clothes\" line after a \"section prices\" "
           "line)\n";
  }
  // Places as the notes name them: a long line's piece, not its line alone.
  std::string text = "clothes section: begins at " + shop.text.placeOf(*log.clothesBeginPiece);
  if (log.clothesEndPiece) {
    return text + ", ends at " + shop.text.placeOf(*log.clothesEndPiece) + "\n";
  }
  return text + ", no end line: read to the end of the file\n";
}

std::string tableText(const std::optional<ItemTable>& table) {
  if (!table) return "item table: none given, every item counts as flagged\n";
  return "item table: " + number(table->positions.size()) + " positions, itemCount " +
         number(table->itemCount) + "; lookups search the first " + number(table->searched()) +
         " positions\n";
}

std::string notesText(const ShopReading& shop) {
  std::vector<Note> notes = shopFileNotes(shop);
  std::string text = "notes: " + number(notes.size()) + "\n";
  for (const Note& note : notes) text += "  " + note.text + "\n";
  return text;
}

std::string takenText(const ShopReading& shop) {
  std::string text = "entry lines taken: " + number(shop.log.taken.size()) + "\n";
  for (const TakenLine& entry : shop.log.taken) {
    text += "  " + shop.text.placeOf(entry.piece) + ": slot " + number(entry.slot) + ", item " +
            shownField(entry.item) + ", part " + shownField(entry.part) + "\n";
  }
  return text;
}

std::string notTakenText(const ShopReading& shop) {
  std::string text = "entry lines not taken: " + number(shop.log.notTaken.size()) + "\n";
  for (const NotTakenLine& entry : shop.log.notTaken) {
    text += "  " + shop.text.placeOf(entry.piece) + ": " + rejectionText(entry) + "\n";
  }
  return text;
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

std::string chanceText(const OutcomeChance& outcome) {
  std::string fraction = number(outcome.numerator) + "/" + number(outcome.denominator);
  char line[64];
  std::snprintf(
      line, sizeof line, "    %-9s %6.2f%%  ", fraction.c_str(),
      100.0 * static_cast<double>(outcome.numerator) / static_cast<double>(outcome.denominator));
  return line;
}

std::string chancesText(const ClothesCatalogue& catalogue, OfflineHost& host) {
  std::string text = "outcome chances of the shuffled slots:\n";
  for (const ShuffleSlot& row : kShuffleSlots) {
    const PickList& list = catalogue[row.slot];
    bool named = row.defaultItemName != nullptr;
    text += "  slot " + number(row.slot) + ", " + entriesText(list.size()) + ":\n";
    for (const OutcomeChance& outcome : outcomeChances(row, list, host)) {
      text +=
          chanceText(outcome) + outcomeName(outcome, host) + outcomeNotes(outcome, !named) + "\n";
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
  if (shop.log.notTaken.empty() && shopFileNotes(shop).empty()) return {};
  return notesText(shop) + notTakenText(shop);
}

std::string rejectionText(const NotTakenLine& entry) {
  std::string item = shownField(entry.item);
  std::string slot = " (slot " + std::to_string(entry.slot) + ")";
  switch (entry.why) {
    case EntryRejection::kFewerThanFourFields:
      return "fewer than four fields (first field " + item + ")";
    case EntryRejection::kSlotOutOfRange:
      return "slot " + std::to_string(entry.slot) + " is out of range 0 to 17 (item " + item + ")";
    case EntryRejection::kItemNotInTable:
      return "item " + item + " is not in the item table" + slot;
    case EntryRejection::kItemNotFlagged:
      return "item " + item + " is not flagged in the item table" + slot;
  }
  return {};
}

}  // namespace wardrift
