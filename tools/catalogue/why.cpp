/*
 * Builds the answer about one name in two parts. The first goes through the rows, picks those
 * whose item or part is the name, and words the result stored in each, with its notes; if none
 * matches, it looks for a close name. The second leaves the rows aside and adds up the chances of
 * the catalogue's outcomes per shuffled slot, asking the host for the name behind each key.
 */
#include "tools/catalogue/why.h"

#include <algorithm>

#include "tools/catalogue/near_words.h"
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

// Null means the slot is not among the shuffled ones; takenText reports that as never drawn.
const ShuffleSlot* rowOf(std::uint32_t slot) {
  for (const ShuffleSlot& row : kShuffleSlots) {
    if (row.slot == slot) return &row;
  }
  return nullptr;
}

// The piece's item and part fields (first and third), those there are; a
// comment's mark does not count as part of its first field.
std::vector<std::string> namesOf(const PieceRow& row) {
  std::vector<std::string> fields = row.fields;
  if (!fields.empty() && fields[0][0] == '#') {
    // "##hat" becomes "hat". A field of marks alone ends up empty and is dropped, so in "# hat 1
    // shirt" the names are still "hat" and "shirt".
    fields[0].erase(0, fields[0].find_first_not_of('#'));
    if (fields[0].empty()) fields.erase(fields.begin());
  }
  std::vector<std::string> names;
  if (!fields.empty()) names.push_back(fields[0]);
  if (fields.size() > 2) names.push_back(fields[2]);
  return names;
}

bool names(const PieceRow& row, std::string_view name) {
  std::vector<std::string> names = namesOf(row);
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A name of the file or the item table one letter or case away from `name`,
// and where it stands: "denim_jacket, line 4".
std::optional<std::string> nearName(const ShopReading& shop, std::string_view name) {
  // The file's rows come before the item table, and the first hit ends the search, so at most one
  // name is offered.
  for (const PieceRow& row : shop.rows) {
    for (const std::string& named : namesOf(row)) {
      if (isNearName(named, name)) return shownField(named) + ", " + placeName(row.place());
    }
  }
  for (const auto& [named, flag] : shop.tablePositions()) {
    if (isNearName(named, name)) return shownField(named) + ", in the item table";
  }
  return std::nullopt;
}

std::string takenText(const ShopReading& shop, const TakenEntry& entry) {
  std::string text = "taken in slot " + std::to_string(entry.slot);
  const ShuffleSlot* row = rowOf(entry.slot);
  if (row == nullptr) return text + ", which is never drawn";
  // The chance of this one entry, which depends on how many entries its slot holds. The same
  // garment on other lines is counted only in the sums of formatWhy.
  return text + ", drawn in " +
         chanceWithPercent(oneEntryChance(*row, shop.catalogue[entry.slot].size())) +
         " of re-dresses";
}

// What the reader did with a row that names the garment.
std::string fateOf(const ShopReading& shop, const PieceRow& row) {
  // The order matters: a comment past the end line is reported as never read, not as a comment, so
  // the test of `read` must come before it.
  if (row.taken) return takenText(shop, *row.taken);
  if (row.notTaken) return "not taken: " + rejectionText(shop, *row.notTaken);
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
    lines += "  " + placePrefix(shop.fileName, row.place()) + " " + fateOf(shop, row) + "\n";
    for (const Note& note : shop.notes) {
      // Notes without a row match no line here.
      if (note.row == i) lines += "    note: " + noteLine(shop.fileName, note) + "\n";
    }
  }
  std::string text = "lines naming " + shown + ": " + std::to_string(count) + "\n" + lines;
  if (count == 0) {
    if (std::optional<std::string> near = nearName(shop, name)) {
      text += "  a name one letter or case away: " + *near + "\n";
    }
  }

  text += shown + " per re-dress:\n";
  bool anywhere = false;
  for (const ShuffleSlot& row : kShuffleSlots) {
    Chance sum{0, 1};
    for (const OutcomeChance& outcome : outcomeChances(row, shop.catalogue[row.slot], host)) {
      // The outcome with both keys 0 is passed over before the host is asked for names.
      if (outcome.pick == ClothingPick{0, 0}) continue;
      // One test for both keys, so an outcome whose item and part share the name is added once.
      if (host.nameOf(outcome.pick.itemKey) != name && host.nameOf(outcome.pick.partKey) != name) {
        continue;
      }
      sum = sum + outcome.chance();
    }
    // A slot that cannot give the name prints nothing; if that holds for all of them, the line
    // after the loop says so.
    if (sum.numerator == 0) continue;
    anywhere = true;
    text += "  slot " + std::to_string(row.slot) + ": " + chanceWithPercent(sum) + "\n";
  }
  if (!anywhere) text += "  never: no outcome of the shuffled slots names it\n";
  return text;
}

}  // namespace wardrift
