/*
 * Matches a typed name against the item and part fields of a ShopReading's rows and reports the
 * answer as text or JSON. Both writers call whyOf first and then walk its result, in which rows
 * and notes run in parallel: one index means the same line in both. Fates, rejections and a line's
 * own chance are worked out from the reading only while writing. The answer holds row indexes and
 * pointers to notes, so the reading must outlive it unchanged.
 */
#include "tools/catalogue/why.h"

#include <algorithm>

#include "tools/catalogue/catalogue_messages.h"
#include "tools/catalogue/finding_lines.h"
#include "tools/catalogue/json_values.h"
#include "tools/catalogue/near_words.h"
#include "tools/catalogue/notes.h"
#include "tools/catalogue/outcome_chances.h"
#include "tools/catalogue/shown_field.h"
#include "tools/catalogue/shuffled_slots.h"
#include "tools/common/display_text.h"

namespace wardrift {
namespace {

// The piece's item and part fields (first and third), those there are; a
// comment's mark does not count as part of its first field.
std::vector<std::string_view> namesOf(const PieceRow& row) {
  Fields fields = row.fields();
  std::size_t first = 0;
  if (!fields.empty() && fields[0][0] == '#') {
    std::size_t marks = fields[0].find_first_not_of('#');
    if (marks == std::string_view::npos) {
      // A first field of marks alone is skipped, so in "# jacket 4 torso" the names are "jacket"
      // and "torso", just as in "#jacket 4 torso".
      first = 1;
    } else {
      // Only the view in this local copy moves; the row's own text keeps its mark.
      fields.first[0].remove_prefix(marks);
    }
  }
  std::vector<std::string_view> names;
  if (fields.size() > first) names.push_back(fields[first]);
  if (fields.size() > first + 2) names.push_back(fields[first + 2]);
  return names;
}

bool names(const PieceRow& row, std::string_view name) {
  std::vector<std::string_view> names = namesOf(row);
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A name of the file or the item table one letter or case away from `name`.
std::optional<NearName> nearNameOf(const ShopReading& shop, std::string_view name) {
  // The file is searched before the item table, and the first match in row order wins.
  for (std::size_t i = 0; i < shop.rows.size(); ++i) {
    for (std::string_view named : namesOf(shop.rows[i])) {
      if (isNearName(named, name)) return NearName{std::string(named), i};
    }
  }
  if (!shop.tableNames) return std::nullopt;
  std::optional<std::string_view> near = shop.tableNames->nearName(name);
  if (!near) return std::nullopt;
  return NearName{std::string(*near), std::nullopt};
}

// A taken entry's own chance per re-dress; none in a slot never drawn.
std::optional<Chance> ownChance(const ShopReading& shop, const TakenEntry& entry) {
  // The slot must be in the table before a chance can be asked for: the row is an input of
  // oneEntryChance, beside the number of entries that share the slot.
  const ShuffleSlot* row = shuffleSlotOf(entry.slot);
  if (row == nullptr) return std::nullopt;
  return oneEntryChance(*row, shop.catalogue[entry.slot].size());
}

std::string chanceWithPercent(Chance chance) {
  ChanceText text = chanceText(chance);
  return text.fraction + " (" + text.percent + ")";
}

std::string takenText(const ShopReading& shop, const TakenEntry& entry) {
  std::string text = "taken in slot " + std::to_string(entry.slot);
  std::optional<Chance> chance = ownChance(shop, entry);
  if (!chance) return text + ", which is never drawn";
  return text + ", drawn in " + chanceWithPercent(*chance) + " of re-dresses";
}

// The rejections are in row order.
const Note* rejectionOf(const ShopReading& shop, std::size_t row) {
  // Binary search by row; it may land on a later row's rejection, hence the equality test before
  // the pointer is given out.
  auto found = std::lower_bound(shop.rejections.begin(), shop.rejections.end(), row,
                                [](const Note& note, std::size_t at) { return note.row < at; });
  return found != shop.rejections.end() && found->row == row ? &*found : nullptr;
}

// The notes of each of `rows` (in row order), gathered in one pass.
std::vector<std::vector<const Note*>> notesOf(const ShopReading& shop,
                                              const std::vector<std::size_t>& rows) {
  // Sized to `rows` at once, so a row without notes keeps an empty list and the indexes stay in
  // step. With rows {4, 9}, a note of row 9 goes to index 1; one of row 7 finds 9, differs and is
  // dropped.
  std::vector<std::vector<const Note*>> notes(rows.size());
  for (const Note& note : shop.notes) {
    auto at = std::lower_bound(rows.begin(), rows.end(), note.row);
    if (at != rows.end() && *at == note.row) notes[at - rows.begin()].push_back(&note);
  }
  return notes;
}

std::string fateText(const ShopReading& shop, std::size_t index) {
  const PieceRow& row = shop.rows[index];
  // With no default case, a compiler can warn when a new Fate is not handled here.
  switch (fateOf(row)) {
    case Fate::kTaken:
      return takenText(shop, *row.taken());
    case Fate::kNotTaken:
      // rejectionOf is dereferenced unchecked: a row marked kNotTaken must have its note in
      // shop.rejections.
      return shownText(
          catalogueMessages().format(findingOf(shop, *rejectionOf(shop, index)).message));
    case Fate::kNeverRead:
      return "never read: the reader stopped at the end line";
    case Fate::kComment:
      return "a comment: ignored";
    case Fate::kIgnored:
      return "ignored";
    case Fate::kOutsideClothes:
      break;
  }
  return "outside the clothes section: ignored";
}

// Indexed by the value of Fate, so the order must be that of the enum: kComment is 3 and gives
// "comment".
constexpr std::string_view kFateNames[] = {"taken",   "not_taken", "never_read",
                                           "comment", "ignored",   "outside_clothes"};

}  // namespace

// The order of the tests decides where several apply. A comment past the end line is never read
// rather than a comment, and a comment outside the clothes section is still a comment.
Fate fateOf(const PieceRow& row) {
  if (row.entry == PieceRow::Entry::kTaken) return Fate::kTaken;
  if (row.entry == PieceRow::Entry::kNotTaken) return Fate::kNotTaken;
  if (!row.read) return Fate::kNeverRead;
  if (row.isComment()) return Fate::kComment;
  if (row.section == Section::kClothes) return Fate::kIgnored;
  return Fate::kOutsideClothes;
}

// A name that cannot be written in the file's charset is searched for as typed. Rows are gathered
// by rising index, the order that notesOf's binary search needs.
WhyAnswer whyOf(const ShopReading& shop, OfflineHost& host, std::string_view typed) {
  // The name as the file's bytes hold it: in an ANSI file, é is one byte.
  std::string name = fileBytesOf(typed, shop.charset).value_or(std::string(typed));
  WhyAnswer answer;
  for (std::size_t i = 0; i < shop.rows.size(); ++i) {
    if (names(shop.rows[i], name)) answer.rows.push_back(i);
  }
  answer.notes = notesOf(shop, answer.rows);
  if (answer.rows.empty()) answer.nearName = nearNameOf(shop, name);
  for (const ShuffleSlot& row : kShuffleSlots) {
    Chance sum{0, 1};
    for (const OutcomeChance& outcome : outcomeChances(row, shop.catalogue[row.slot], host)) {
      // A pick with both keys 0 is passed over before its names are asked for.
      if (outcome.pick == ClothingPick{0, 0}) continue;
      // One test covers item and part, so an outcome that bears the name in both adds its chance
      // once. Two matching outcomes of 1/4 each make one half.
      if (host.nameOf(outcome.pick.itemKey) != name && host.nameOf(outcome.pick.partKey) != name) {
        continue;
      }
      sum = sum + outcome.chance();
    }
    if (sum.numerator != 0) answer.perRedress.push_back({row.slot, sum});
  }
  return answer;
}

void writeWhy(const ShopReading& shop, OfflineHost& host, std::string_view name, Output& output) {
  WhyAnswer answer = whyOf(shop, host, name);
  // Shortened first and escaped second, so the limit counts typed bytes, not the longer escapes. A
  // character split by the shortening is then escaped like other bytes that are no UTF-8.
  std::string shown = shownName(shownField(name), Charset::kUtf8);
  output.add("lines naming " + shown + ": " + std::to_string(answer.rows.size()) + "\n");
  for (std::size_t at = 0; at < answer.rows.size(); ++at) {
    std::size_t i = answer.rows[at];
    output.add("  " + placePrefix(shop.fileName, shop.rows[i].place()) + " " + fateText(shop, i) +
               "\n");
    for (const Note* note : answer.notes[at]) {
      output.add(findingLines(findingOf(shop, *note), "    note: "));
    }
  }
  if (answer.nearName) {
    // Tests whether a row is there, not its value: row 0 is a place in the file.
    std::string where = answer.nearName->row ? placeName(shop.rows[*answer.nearName->row].place())
                                             : "in the item table";
    output.add("  a name one letter or case away: " +
               shownName(shownField(answer.nearName->name), shop.charset) + ", " + where + "\n");
  }
  output.add(shown + " per re-dress:\n");
  for (const SlotChance& slot : answer.perRedress) {
    output.add("  slot " + std::to_string(slot.slot) + ": " + chanceWithPercent(slot.chance) +
               "\n");
  }
  if (answer.perRedress.empty()) output.add("  never: no outcome of the shuffled slots names it\n");
}

void writeWhyJson(const ShopReading& shop, OfflineHost& host, std::string_view name,
                  JsonLine& json) {
  WhyAnswer answer = whyOf(shop, host, name);
  const MessageCatalogue& messages = catalogueMessages();
  json.member("name", name);
  json.beginArray("lines");
  // Each line gets the same members, with null where one does not apply. "chance" is null both for
  // a line not taken and for one taken in a slot never drawn.
  for (std::size_t at = 0; at < answer.rows.size(); ++at) {
    std::size_t i = answer.rows[at];
    const PieceRow& row = shop.rows[i];
    Json line = placeJson(findingPlace(shop.fileName, row.place()));
    line["fate"] = kFateNames[static_cast<std::size_t>(fateOf(row))];
    std::optional<TakenEntry> taken = row.taken();
    std::optional<Chance> chance;
    if (taken) chance = ownChance(shop, *taken);
    line["slot"] = taken ? Json(taken->slot) : Json(nullptr);
    line["chance"] = chance ? chanceJson(*chance) : Json(nullptr);
    const Note* rejection = rejectionOf(shop, i);
    line["not_taken"] =
        rejection ? findingJson(findingOf(shop, *rejection), messages) : Json(nullptr);
    Json notes = Json::array();
    for (const Note* note : answer.notes[at]) {
      notes.push_back(findingJson(findingOf(shop, *note), messages));
    }
    line["notes"] = std::move(notes);
    json.element(line);
  }
  json.endArray();
  Json nearName = nullptr;
  if (answer.nearName) {
    std::optional<std::size_t> row = answer.nearName->row;
    // The near name comes from the file's bytes and is turned into UTF-8 for JSON; the typed name
    // above already is UTF-8.
    nearName = {{"name", utf8Text(answer.nearName->name, shop.charset)},
                {"place", row ? placeJson(findingPlace(shop.fileName, shop.rows[*row].place()))
                              : Json(nullptr)}};
  }
  json.member("near_name", nearName);
  Json perRedress = Json::array();
  for (const SlotChance& slot : answer.perRedress) {
    perRedress.push_back({{"slot", slot.slot}, {"chance", chanceJson(slot.chance)}});
  }
  json.member("per_redress", perRedress);
}

}  // namespace wardrift
