#include "tools/catalogue/report.h"

#include <algorithm>
#include <cstdio>

#include "host/host_addresses.h"
#include "tools/catalogue/outcome_chances.h"

namespace wardrift {
namespace {

std::string number(std::uint64_t value) {
  return std::to_string(value);
}

std::string entriesText(std::uint64_t count) {
  return number(count) + (count == 1 ? " entry" : " entries");
}

std::string sectionText(const ReadingLog& log) {
  if (!log.clothesBegin) {
    return "clothes section: not found (no \"section Clothes\" line after a \"section prices\" "
           "line)\n";
  }
  std::string text = "clothes section: begins at line " + number(*log.clothesBegin);
  if (log.clothesEnd) return text + ", ends at line " + number(*log.clothesEnd) + "\n";
  return text + ", no end line: read to the end of the file\n";
}

std::string tableText(const std::optional<ItemTableSummary>& table) {
  if (!table) return "item table: none given, every item counts as flagged\n";
  std::uint32_t searched = std::min(table->itemCount, host::kItemTableSize);
  return "item table: " + number(table->lines) + " lines, itemCount " + number(table->itemCount) +
         "; lookups search the first " + number(searched) + " positions\n";
}

std::string rejectionText(const NotTakenLine& entry) {
  std::string slot = " (slot " + std::to_string(entry.slot) + ")";
  switch (entry.why) {
    case EntryRejection::kFewerThanFourFields:
      return "fewer than four fields (first field " + entry.item + ")";
    case EntryRejection::kSlotOutOfRange:
      return "slot " + std::to_string(entry.slot) + " is out of range 0 to 17 (item " + entry.item +
             ")";
    case EntryRejection::kItemNotInTable:
      return "item " + entry.item + " is not in the item table" + slot;
    case EntryRejection::kItemNotFlagged:
      return "item " + entry.item + " is not flagged in the item table" + slot;
  }
  return {};
}

std::string linesText(const ReadingLog& log) {
  std::string text = "entry lines taken: " + number(log.taken.size()) + "\n";
  for (const TakenLine& entry : log.taken) {
    text += "  line " + number(entry.line) + ": slot " + number(entry.slot) + ", item " +
            entry.item + ", part " + entry.part + "\n";
  }
  text += "entry lines not taken: " + number(log.notTaken.size()) + "\n";
  for (const NotTakenLine& entry : log.notTaken) {
    text += "  line " + number(entry.line) + ": " + rejectionText(entry) + "\n";
  }
  return text;
}

std::string outcomeName(const OutcomeChance& outcome, const OfflineHost& host) {
  if (outcome.pick == ClothingPick{0, 0}) return "-";
  return host.nameOf(outcome.pick.itemKey) + "/" + host.nameOf(outcome.pick.partKey);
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
    ClothingPick defaultPick{0, 0};
    if (named) defaultPick = {host.hashKey(row.defaultItemName), host.hashKey(row.defaultPartName)};

    text += "  slot " + number(row.slot) + ", " + entriesText(list.size()) + ":\n";
    for (const OutcomeChance& outcome : outcomeChances(row, list, defaultPick)) {
      text +=
          chanceText(outcome) + outcomeName(outcome, host) + outcomeNotes(outcome, !named) + "\n";
    }
  }
  return text;
}

}  // namespace

std::string formatReport(const ReadingLog& log, const ClothesCatalogue& catalogue,
                         OfflineHost& host, const std::optional<ItemTableSummary>& table) {
  return sectionText(log) + tableText(table) + "\n" + linesText(log) + "\n" +
         chancesText(catalogue, host);
}

}  // namespace wardrift
