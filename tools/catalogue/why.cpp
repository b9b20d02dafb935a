#include "tools/catalogue/why.h"

#include "tools/catalogue/notes.h"
#include "tools/catalogue/outcome_chances.h"
#include "tools/catalogue/report.h"
#include "tools/catalogue/shown_field.h"

namespace wardrift {
namespace {

std::string chanceWithPercent(Chance chance) {
  ChanceText text = chanceText(chance);
  return text.fraction + " (" + text.percent + ")";
}

const ShuffleSlot* rowOf(std::uint32_t slot) {
  for (const ShuffleSlot& row : kShuffleSlots) {
    if (row.slot == slot) return &row;
  }
  return nullptr;
}

// Whether the piece's item or part field is `name`; a comment's mark does not
// count as part of its first field.
bool names(const PieceRow& row, std::string_view name) {
  std::vector<std::string> fields = row.fields;
  if (!fields.empty() && fields[0][0] == '#') {
    fields[0].erase(0, fields[0].find_first_not_of('#'));
    if (fields[0].empty()) fields.erase(fields.begin());
  }
  return (!fields.empty() && fields[0] == name) || (fields.size() > 2 && fields[2] == name);
}

std::string takenText(const ShopReading& shop, const TakenEntry& entry) {
  std::string text = "taken in slot " + std::to_string(entry.slot);
  const ShuffleSlot* row = rowOf(entry.slot);
  if (row == nullptr) return text + ", which is never drawn";
  return text + ", drawn in " +
         chanceWithPercent(oneEntryChance(*row, shop.catalogue[entry.slot].size())) +
         " of re-dresses";
}

// What the reader did with a row that names the garment.
std::string fateOf(const ShopReading& shop, const PieceRow& row) {
  if (row.taken) return takenText(shop, *row.taken);
  if (row.notTaken) return "not taken: " + rejectionText(*row.notTaken);
  if (!row.read) return "never read: the reader stopped at the end line";
  if (row.isComment()) return "a comment: ignored";
  if (row.section == Section::kClothes) return "ignored";
  return "outside the clothes section: ignored";
}

}  // namespace

std::string formatWhy(const ShopReading& shop, OfflineHost& host, std::string_view name) {
  std::string shown = shownField(name);
  std::string lines;
  std::size_t count = 0;
  for (std::size_t i = 0; i < shop.rows.size(); ++i) {
    const PieceRow& row = shop.rows[i];
    if (!names(row, name)) continue;
    ++count;
    lines += "  " + placeName(row.place()) + ": " + fateOf(shop, row) + "\n";
    for (const Note& note : shop.notes) {
      if (note.row == i) lines += "    note: " + noteLine(note) + "\n";
    }
  }
  std::string text = "lines naming " + shown + ": " + std::to_string(count) + "\n" + lines;

  text += shown + " per re-dress:\n";
  bool anywhere = false;
  for (const ShuffleSlot& row : kShuffleSlots) {
    Chance sum{0, 1};
    for (const OutcomeChance& outcome : outcomeChances(row, shop.catalogue[row.slot], host)) {
      if (outcome.pick == ClothingPick{0, 0}) continue;
      if (host.nameOf(outcome.pick.itemKey) != name && host.nameOf(outcome.pick.partKey) != name) {
        continue;
      }
      sum = sum + outcome.chance();
    }
    if (sum.numerator == 0) continue;
    anywhere = true;
    text += "  slot " + std::to_string(row.slot) + ": " + chanceWithPercent(sum) + "\n";
  }
  if (!anywhere) text += "  never: no outcome of the shuffled slots names it\n";
  return text;
}

}  // namespace wardrift
