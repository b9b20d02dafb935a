#include "tools/catalogue/why.h"

#include <algorithm>

#include "tools/catalogue/catalogue_messages.h"
#include "tools/catalogue/finding_lines.h"
#include "tools/catalogue/json_values.h"
#include "tools/catalogue/near_words.h"
#include "tools/catalogue/outcome_chances.h"
#include "tools/catalogue/shown_field.h"
#include "tools/catalogue/shuffled_slots.h"
#include "tools/common/display_text.h"

namespace wardrift {
namespace {

// The piece's item and part fields (first and third), those there are; a
// comment's mark does not count as part of its first field.
std::vector<std::string> namesOf(const PieceRow& row) {
  std::vector<std::string> fields = row.fields;
  if (!fields.empty() && fields[0][0] == '#') {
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

// A name of the file or the item table one letter or case away from `name`.
std::optional<NearName> nearNameOf(const ShopReading& shop, std::string_view name) {
  for (std::size_t i = 0; i < shop.rows.size(); ++i) {
    for (const std::string& named : namesOf(shop.rows[i])) {
      if (isNearName(named, name)) return NearName{named, i};
    }
  }
  for (const auto& [named, flag] : shop.tablePositions()) {
    if (isNearName(named, name)) return NearName{named, std::nullopt};
  }
  return std::nullopt;
}

// A taken entry's own chance per re-dress; none in a slot never drawn.
std::optional<Chance> ownChance(const ShopReading& shop, const TakenEntry& entry) {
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

const Note* rejectionOf(const ShopReading& shop, std::size_t row) {
  for (const Note& rejection : shop.rejections) {
    if (rejection.row == row) return &rejection;
  }
  return nullptr;
}

std::string fateText(const ShopReading& shop, std::size_t index) {
  const PieceRow& row = shop.rows[index];
  switch (fateOf(row)) {
    case Fate::kTaken:
      return takenText(shop, *row.taken);
    case Fate::kNotTaken:
      return shownText(catalogueMessages().format(rejectionOf(shop, index)->finding.message));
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

constexpr std::string_view kFateNames[] = {"taken",   "not_taken", "never_read",
                                           "comment", "ignored",   "outside_clothes"};

}  // namespace

Fate fateOf(const PieceRow& row) {
  if (row.taken) return Fate::kTaken;
  if (row.notTaken) return Fate::kNotTaken;
  if (!row.read) return Fate::kNeverRead;
  if (row.isComment()) return Fate::kComment;
  if (row.section == Section::kClothes) return Fate::kIgnored;
  return Fate::kOutsideClothes;
}

WhyAnswer whyOf(const ShopReading& shop, OfflineHost& host, std::string_view name) {
  WhyAnswer answer;
  for (std::size_t i = 0; i < shop.rows.size(); ++i) {
    if (names(shop.rows[i], name)) answer.rows.push_back(i);
  }
  if (answer.rows.empty()) answer.nearName = nearNameOf(shop, name);
  for (const ShuffleSlot& row : kShuffleSlots) {
    Chance sum{0, 1};
    for (const OutcomeChance& outcome : outcomeChances(row, shop.catalogue[row.slot], host)) {
      if (outcome.pick == ClothingPick{0, 0}) continue;
      if (host.nameOf(outcome.pick.itemKey) != name && host.nameOf(outcome.pick.partKey) != name) {
        continue;
      }
      sum = sum + outcome.chance();
    }
    if (sum.numerator != 0) answer.perRedress.push_back({row.slot, sum});
  }
  return answer;
}

std::string formatWhy(const ShopReading& shop, OfflineHost& host, std::string_view name) {
  WhyAnswer answer = whyOf(shop, host, name);
  std::string shown = shownText(shownField(name));
  std::string text = "lines naming " + shown + ": " + std::to_string(answer.rows.size()) + "\n";
  for (std::size_t i : answer.rows) {
    text += "  " + shownText(placePrefix(shop.fileName, shop.rows[i].place())) + " " +
            fateText(shop, i) + "\n";
    for (const Note& note : shop.notes) {
      if (note.row == i) text += findingLines(note.finding, "    note: ");
    }
  }
  if (answer.nearName) {
    std::string where = answer.nearName->row ? placeName(shop.rows[*answer.nearName->row].place())
                                             : "in the item table";
    text += "  a name one letter or case away: " + shownText(shownField(answer.nearName->name)) +
            ", " + where + "\n";
  }
  text += shown + " per re-dress:\n";
  for (const SlotChance& slot : answer.perRedress) {
    text += "  slot " + std::to_string(slot.slot) + ": " + chanceWithPercent(slot.chance) + "\n";
  }
  if (answer.perRedress.empty()) text += "  never: no outcome of the shuffled slots names it\n";
  return text;
}

Json whyJson(const ShopReading& shop, OfflineHost& host, std::string_view name) {
  WhyAnswer answer = whyOf(shop, host, name);
  const MessageCatalogue& messages = catalogueMessages();
  Json lines = Json::array();
  for (std::size_t i : answer.rows) {
    const PieceRow& row = shop.rows[i];
    Fate fate = fateOf(row);
    Json line = placeJson(findingPlace(shop.fileName, row.place()));
    line["fate"] = kFateNames[static_cast<std::size_t>(fate)];
    std::optional<Chance> chance;
    if (row.taken) chance = ownChance(shop, *row.taken);
    line["slot"] = row.taken ? Json(row.taken->slot) : Json(nullptr);
    line["chance"] = chance ? chanceJson(*chance) : Json(nullptr);
    const Note* rejection = rejectionOf(shop, i);
    line["not_taken"] = rejection ? findingJson(rejection->finding, messages) : Json(nullptr);
    Json notes = Json::array();
    for (const Note& note : shop.notes) {
      if (note.row == i) notes.push_back(findingJson(note.finding, messages));
    }
    line["notes"] = std::move(notes);
    lines.push_back(std::move(line));
  }
  Json nearName = nullptr;
  if (answer.nearName) {
    nearName = {{"name", answer.nearName->name},
                {"place", answer.nearName->row
                              ? placeJson(findingPlace(shop.fileName,
                                                       shop.rows[*answer.nearName->row].place()))
                              : Json(nullptr)}};
  }
  Json perRedress = Json::array();
  for (const SlotChance& slot : answer.perRedress) {
    perRedress.push_back({{"slot", slot.slot}, {"chance", chanceJson(slot.chance)}});
  }
  return {{"name", name}, {"lines", lines}, {"near_name", nearName}, {"per_redress", perRedress}};
}

}  // namespace wardrift
