#include "tools/catalogue/report.h"

#include <algorithm>
#include <tuple>

#include "tools/catalogue/catalogue_messages.h"
#include "tools/catalogue/count_text.h"
#include "tools/catalogue/finding_lines.h"
#include "tools/catalogue/json_values.h"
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

// "HEADING: N", then each finding with what to do about it.
void writeFindingList(const ShopReading& shop, std::string_view heading,
                      const std::vector<Note>& notes, Output& output) {
  output.add(std::string(heading) + ": " + number(notes.size()) + "\n");
  for (const Note& note : notes) output.add(findingLines(findingOf(shop, note), "  "));
}

void writeTaken(const ShopReading& shop, Output& output) {
  std::size_t count = std::count_if(shop.rows.begin(), shop.rows.end(), [](const PieceRow& row) {
    return row.entry == PieceRow::Entry::kTaken;
  });
  output.add("entry lines taken: " + number(count) + "\n");
  for (const PieceRow& row : shop.rows) {
    std::optional<TakenEntry> taken = row.taken();
    if (!taken) continue;
    output.add("  " + placePrefix(shop.fileName, row.place()) + " slot " + number(taken->slot) +
               ", item " + shownName(shownField(taken->item), shop.charset) + ", part " +
               shownName(shownField(taken->part), shop.charset) + "\n");
  }
}

std::string outcomeName(const OutcomeChance& outcome, const OfflineHost& host, Charset charset) {
  if (outcome.pick == ClothingPick{0, 0}) return "-";
  return shownName(shownField(host.nameOf(outcome.pick.itemKey)), charset) + "/" +
         shownName(shownField(host.nameOf(outcome.pick.partKey)), charset);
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

void writeChances(const ClothesCatalogue& catalogue, OfflineHost& host, Charset charset,
                  Output& output) {
  output.add("outcome chances of the shuffled slots:\n");
  for (const ShuffleSlot& row : kShuffleSlots) {
    const PickList& list = catalogue[row.slot];
    bool named = row.defaultItemName != nullptr;
    output.add("  slot " + number(row.slot) + ", " + entriesText(list.size()) + ":\n");
    for (const OutcomeChance& outcome : outcomeChances(row, list, host)) {
      output.add(chanceColumns(outcome) + outcomeName(outcome, host, charset) +
                 outcomeNotes(outcome, !named) + "\n");
    }
  }
}

Json rowPlaceJson(const ShopReading& shop, std::optional<std::size_t> row) {
  if (!row) return nullptr;
  return placeJson(findingPlace(shop.fileName, shop.rows[*row].place()));
}

Json slotsJson(const ClothesCatalogue& catalogue, OfflineHost& host, Charset charset) {
  Json slots = Json::array();
  for (const ShuffleSlot& row : kShuffleSlots) {
    Json outcomes = Json::array();
    for (const OutcomeChance& outcome : outcomeChances(row, catalogue[row.slot], host)) {
      bool none = outcome.pick == ClothingPick{0, 0};
      auto name = [&](Key key) {
        return none ? Json(nullptr) : Json(utf8Text(host.nameOf(key), charset));
      };
      outcomes.push_back({{"item", name(outcome.pick.itemKey)},
                          {"part", name(outcome.pick.partKey)},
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

void writeReportJson(const ShopReading& shop, OfflineHost& host, JsonLine& json) {
  json.member("clothes_section", {{"begins", rowPlaceJson(shop, shop.clothesBegin)},
                                  {"ends", rowPlaceJson(shop, shop.clothesEnd)}});
  Json table = nullptr;
  if (shop.table) {
    table = {{"positions", shop.table->positions.size()},
             {"item_count", shop.table->itemCount},
             {"searched", shop.table->searched()}};
  }
  json.member("item_table", table);
  json.beginArray("findings");
  shop.forEachFinding(
      [&](const Finding& finding) { json.element(findingJson(finding, catalogueMessages())); });
  json.endArray();
  json.beginArray("entries_taken");
  for (const PieceRow& row : shop.rows) {
    std::optional<TakenEntry> taken = row.taken();
    if (!taken) continue;
    Json entry = placeJson(findingPlace(shop.fileName, row.place()));
    entry["slot"] = taken->slot;
    entry["item"] = utf8Text(taken->item, shop.charset);
    entry["part"] = utf8Text(taken->part, shop.charset);
    json.element(entry);
  }
  json.endArray();
  json.member("slots", slotsJson(shop.catalogue, host, shop.charset));
}

namespace {

// "5, 13, 17", the first kListedLines of them, then how many more: the lines
// of the findings `notes`, each once; `several` tells whether there are more
// than one.
std::string linesOf(const ShopReading& shop, const std::vector<Note>& notes, bool& several) {
  constexpr std::size_t kListedLines = 20;
  std::vector<std::uint32_t> lines;
  for (const Note& note : notes) {
    std::uint32_t line = findingOf(shop, note).place.line;
    if (lines.empty() || lines.back() != line) lines.push_back(line);
  }
  several = lines.size() > 1;
  std::string listed;
  for (std::size_t i = 0; i < std::min(lines.size(), kListedLines); ++i) {
    listed += (i == 0 ? "" : ", ") + number(lines[i]);
  }
  if (lines.size() <= kListedLines) return listed;
  return catalogueMessages().format(
      {"summary.more_lines", {{"lines", listed}, {"more", number(lines.size() - kListedLines)}}});
}

// Where the notes and the lines not taken are, so that a report read from
// its end, as a console shows it, still says them.
std::string summaryText(const ShopReading& shop) {
  const MessageCatalogue& messages = catalogueMessages();
  if (shop.notes.empty() && shop.rejections.empty())
    return messages.format({"summary.clean", {}}) + "\n";
  std::string text = messages.format({"summary.heading", {}}) + "\n";
  for (auto [one, other, notes] :
       {std::tuple{"summary.notes.one", "summary.notes.other", &shop.notes},
        std::tuple{"summary.not_taken.one", "summary.not_taken.other", &shop.rejections}}) {
    if (notes->empty()) continue;
    bool several = false;
    std::string lines = linesOf(shop, *notes, several);
    std::string_view id = several ? other : one;
    text +=
        "  " + messages.format({id, {{"count", number(notes->size())}, {"lines", lines}}}) + "\n";
  }
  return text;
}

}  // namespace

void writeReport(const ShopReading& shop, OfflineHost& host, Output& output) {
  output.add(sectionText(shop) + tableText(shop.table) + "\n");
  writeFindingList(shop, "notes", shop.notes, output);
  output.add("\n");
  writeTaken(shop, output);
  writeFindingList(shop, "entry lines not taken", shop.rejections, output);
  output.add("\n");
  writeChances(shop.catalogue, host, shop.charset, output);
  output.add("\n");
  output.add(summaryText(shop));
}

}  // namespace wardrift
