#include "tools/catalogue/why.h"

#include <cstdio>
#include <map>

#include "tools/catalogue/notes.h"
#include "tools/catalogue/outcome_chances.h"
#include "tools/catalogue/report.h"
#include "tools/catalogue/shown_field.h"

namespace wardrift {
namespace {

std::string chanceText(Chance chance) {
  char percent[32];
  std::snprintf(
      percent, sizeof percent, " (%.2f%%)",
      100.0 * static_cast<double>(chance.numerator) / static_cast<double>(chance.denominator));
  return std::to_string(chance.numerator) + "/" + std::to_string(chance.denominator) + percent;
}

const ShuffleSlot* rowOf(std::uint32_t slot) {
  for (const ShuffleSlot& row : kShuffleSlots) {
    if (row.slot == slot) return &row;
  }
  return nullptr;
}

// Whether the piece's item or part field is `name`; a comment's mark does not
// count as part of its first field.
bool names(std::string_view pieceText, std::string_view name) {
  std::vector<std::string> fields = tokensOf(pieceText);
  if (!fields.empty() && fields[0][0] == '#') {
    fields[0].erase(0, fields[0].find_first_not_of('#'));
    if (fields[0].empty()) fields.erase(fields.begin());
  }
  return (!fields.empty() && fields[0] == name) || (fields.size() > 2 && fields[2] == name);
}

class Fates {
 public:
  explicit Fates(const ShopReading& shop) : shop_(shop) {
    for (const TakenLine& entry : shop.log.taken) fates_[entry.piece] = takenText(entry);
    for (const NotTakenLine& entry : shop.log.notTaken) {
      fates_[entry.piece] = "not taken: " + rejectionText(entry);
    }
  }

  std::string of(std::size_t piece) const {
    if (auto it = fates_.find(piece); it != fates_.end()) return it->second;
    const ReadingLog& log = shop_.log;
    if (piece >= log.piecesRead) return "never read: the reader stopped at the end line";
    if (tokensOf(shop_.text.pieces()[piece].text)[0][0] == '#') return "a comment: ignored";
    if (log.clothesBeginPiece && piece > *log.clothesBeginPiece) return "ignored";
    return "outside the clothes section: ignored";
  }

 private:
  std::string takenText(const TakenLine& entry) const {
    std::string text = "taken in slot " + std::to_string(entry.slot);
    const ShuffleSlot* row = rowOf(entry.slot);
    if (row == nullptr) return text + ", which is never drawn";
    return text + ", drawn in " +
           chanceText(oneEntryChance(*row, shop_.catalogue[entry.slot].size())) + " of re-dresses";
  }

  const ShopReading& shop_;
  std::map<std::size_t, std::string> fates_;
};

}  // namespace

std::string formatWhy(const ShopReading& shop, OfflineHost& host, std::string_view name) {
  std::vector<Note> notes = shopFileNotes(shop);
  Fates fates(shop);
  std::string shown = shownField(name);
  std::string lines;
  std::size_t count = 0;
  const std::vector<LinePiece>& pieces = shop.text.pieces();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (!names(pieces[i].text, name)) continue;
    ++count;
    lines += "  " + shop.text.placeOf(i) + ": " + fates.of(i) + "\n";
    for (const Note& note : notes) {
      if (note.order == i) lines += "    note: " + note.text + "\n";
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
      sum = sum + Chance{outcome.numerator, outcome.denominator};
    }
    if (sum.numerator == 0) continue;
    anywhere = true;
    text += "  slot " + std::to_string(row.slot) + ": " + chanceText(sum) + "\n";
  }
  if (!anywhere) text += "  never: no outcome of the shuffled slots names it\n";
  return text;
}

}  // namespace wardrift
