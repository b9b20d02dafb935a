#include "tools/catalogue/report.h"

#include <algorithm>

#include "tools/catalogue/catalogue_messages.h"
#include "tools/catalogue/count_text.h"
#include "tools/catalogue/finding_lines.h"
#include "tools/catalogue/json_values.h"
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

// "HEADING: N", then each finding with what to do about it.
std::string findingList(std::string_view heading, const std::vector<Note>& notes) {
  std::string text = std::string(heading) + ": " + number(notes.size()) + "\n";
  for (const Note& note : notes) text += findingLines(note.finding, "  ");
  return text;
}

std::string takenText(const ShopReading& shop) {
  std::string lines;
  std::size_t count = 0;
  for (const PieceRow& row : shop.rows) {
    std::optional<TakenEntry> taken = row.taken();
    if (!taken) continue;
    ++count;
    lines += "  " + placePrefix(shop.fileName, row.place()) + " slot " + number(taken->slot) +
             ", item " + shownField(taken->item) + ", part " + shownField(taken->part) + "\n";
  }
  return "entry lines taken: " + number(count) + "\n" + lines;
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

Json rowPlaceJson(const ShopReading& shop, std::optional<std::size_t> row) {
  if (!row) return nullptr;
  return placeJson(findingPlace(shop.fileName, shop.rows[*row].place()));
}

Json slotsJson(const ClothesCatalogue& catalogue, OfflineHost& host) {
  Json slots = Json::array();
  for (const ShuffleSlot& row : kShuffleSlots) {
    Json outcomes = Json::array();
    for (const OutcomeChance& outcome : outcomeChances(row, catalogue[row.slot], host)) {
      bool none = outcome.pick == ClothingPick{0, 0};
      outcomes.push_back({{"item", none ? Json(nullptr) : Json(host.nameOf(outcome.pick.itemKey))},
                          {"part", none ? Json(nullptr) : Json(host.nameOf(outcome.pick.partKey))},
                          {"entries", outcome.entries},
                          {"default", outcome.isDefault},
                          {"chance", chanceJson(outcome.chance())}});
    }
    slots.push_back({{"slot", row.slot},
                     {"entries", catalogue[row.slot].size()},
                     {"outcomes", std::move(outcomes)}});
  }
  return slots;
}

}  // namespace

Json reportJson(const ShopReading& shop, OfflineHost& host) {
  Json table = nullptr;
  if (shop.table) {
    table = {{"positions", shop.table->positions.size()},
             {"item_count", shop.table->itemCount},
             {"searched", shop.table->searched()}};
  }
  Json findings = Json::array();
  for (const Finding& finding : shop.findings()) {
    findings.push_back(findingJson(finding, catalogueMessages()));
  }
  Json entries = Json::array();
  for (const PieceRow& row : shop.rows) {
    std::optional<TakenEntry> taken = row.taken();
    if (!taken) continue;
    Json entry = placeJson(findingPlace(shop.fileName, row.place()));
    entry["slot"] = taken->slot;
    entry["item"] = taken->item;
    entry["part"] = taken->part;
    entries.push_back(std::move(entry));
  }
  return {{"clothes_section",
           {{"begins", rowPlaceJson(shop, shop.clothesBegin)},
            {"ends", rowPlaceJson(shop, shop.clothesEnd)}}},
          {"item_table", table},
          {"findings", findings},
          {"entries_taken", entries},
          {"slots", slotsJson(shop.catalogue, host)}};
}

std::string formatReport(const ShopReading& shop, OfflineHost& host) {
  return sectionText(shop) + tableText(shop.table) + "\n" + findingList("notes", shop.notes) +
         "\n" + takenText(shop) + findingList("entry lines not taken", shop.rejections) + "\n" +
         chancesText(shop.catalogue, host);
}

}  // namespace wardrift
