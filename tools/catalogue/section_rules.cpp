// Rules over the file's sections: section and end lines the reader does not
// take as such, and entries where it takes none.
#include "catalogue/tokens.h"
#include "tools/catalogue/near_words.h"
#include "tools/catalogue/note_rules.h"
#include "tools/catalogue/notes.h"
#include "tools/common/codes.h"

namespace wardrift {
namespace {

// What the first word of a piece is, as these rules tell them apart; each
// piece gets at most one of their notes.
enum class FirstWord { kNone, kSection, kEndInOtherCase, kNearSection, kOther };

// Sorts a row by its first word, so that the rules below, each run on its own, cannot both claim
// one row. The exact "section" is tested before the near match, leaving "Section" and one-letter
// slips as kNearSection. "END" is kEndInOtherCase, while a correct "end" falls through to kOther.
FirstWord firstWordOf(const Fields& fields) {
  if (fields.empty() || fields[0][0] == '#') return FirstWord::kNone;
  std::string_view word = fields[0];
  if (word == "section") return FirstWord::kSection;
  if (word != "end" && sameIgnoringAsciiCase(word, "end")) return FirstWord::kEndInOtherCase;
  if (sameIgnoringAsciiCase(word, "section") || oneLetterAway(word, "section")) {
    return FirstWord::kNearSection;
  }
  return FirstWord::kOther;
}

}  // namespace

// Needs row.section already filled in. That is the section the line lies in before it takes
// effect: the first "section prices" row is still kBeforePrices, and the line that begins the
// clothes section is not yet kClothes.
std::optional<Finding> sectionLineNote(const ShopReading& shop, std::size_t row) {
  const PieceRow& piece = shop.rows[row];
  Fields fields = piece.fields();
  if (firstWordOf(fields) != FirstWord::kSection || piece.section == Section::kAfterEnd ||
      fields.size() < 2) {
    return std::nullopt;
  }
  std::string_view name = fields[1];
  MessageArg nameArg = fieldArg(shop, "name", name);
  bool prices = sameIgnoringAsciiCase(name, "prices");
  bool clothes = sameIgnoringAsciiCase(name, "Clothes");
  // Tested before the name is looked at, so inside the clothes section every named section line
  // gets this note, even one naming prices or a misspelled section.
  if (piece.section == Section::kClothes) {
    return noteFinding(code::kShopSectionInsideClothes, {"shop.section_inside_clothes", {nameArg}},
                       {"todo.end_line_first", {}});
  }
  if (clothes && piece.section == Section::kBeforePrices) {
    return noteFinding(code::kShopClothesBeforePrices, {"shop.clothes_before_prices", {nameArg}},
                       {"todo.prices_first", {}});
  }
  // A known name in any case needs no note here; only other names go on to the spelling check.
  if (prices || clothes) return std::nullopt;
  for (const char* known : {"prices", "Clothes"}) {
    if (oneLetterAway(name, known)) {
      return noteFinding(code::kShopSectionNameNear,
                         {"shop.section_name_near", {nameArg, {"known", known}}},
                         {"todo.spell_section", {{"known", known}}});
    }
  }
  return std::nullopt;
}

// Only rows inside the clothes section count, since elsewhere there is no clothes section for an
// end line to close.
std::optional<Finding> endWordNote(const ShopReading& shop, std::size_t row) {
  const PieceRow& piece = shop.rows[row];
  Fields fields = piece.fields();
  if (firstWordOf(fields) != FirstWord::kEndInOtherCase || piece.section != Section::kClothes) {
    return std::nullopt;
  }
  return noteFinding(code::kShopEndInOtherCase,
                     {"shop.end_in_other_case", {fieldArg(shop, "word", fields[0])}},
                     {"todo.end_in_small_letters", {}});
}

// Applies before and inside the clothes section alike, but not past its end line, where the reader
// has stopped looking.
std::optional<Finding> sectionWordNote(const ShopReading& shop, std::size_t row) {
  const PieceRow& piece = shop.rows[row];
  Fields fields = piece.fields();
  if (firstWordOf(fields) != FirstWord::kNearSection || piece.section == Section::kAfterEnd) {
    return std::nullopt;
  }
  return noteFinding(code::kShopSectionWordNear,
                     {"shop.section_word_near", {fieldArg(shop, "word", fields[0])}},
                     {"todo.section_in_small_letters", {}});
}

// An entry is recognised by shape alone: at least four fields, the fourth a plain decimal. In the
// prices section, "12 a b 3" gives item "12", slot "3" and the id shop.entry_in_prices. A row
// whose first word is "section", or close to it, is left to the other rules even if it has that
// shape.
std::optional<Finding> entryOutsideNote(const ShopReading& shop, std::size_t row) {
  const PieceRow& piece = shop.rows[row];
  Fields fields = piece.fields();
  if (firstWordOf(fields) != FirstWord::kOther || piece.section == Section::kClothes ||
      fields.size() < 4 || !isPlainDecimal(fields[3])) {
    return std::nullopt;
  }
  std::vector<MessageArg> args{fieldArg(shop, "item", fields[0]),
                               fieldArg(shop, "slot", fields[3])};
  std::string_view id;
  switch (piece.section) {
    case Section::kBeforePrices:
      id = "shop.entry_before_prices";
      break;
    case Section::kPrices:
      id = "shop.entry_in_prices";
      break;
    case Section::kAfterEnd:
      id = "shop.entry_after_end";
      // Only this message takes a third argument, the line of the end row. A row is kAfterEnd only
      // when clothesEnd is set, so the dereference has a value.
      args.push_back(numberArg("end_line", shop.rows[*shop.clothesEnd].line));
      break;
    // Already ruled out by the check above; the case completes the switch.
    case Section::kClothes:
      return std::nullopt;
  }
  return noteFinding(code::kShopEntryOutsideClothes, {id, std::move(args)},
                     {"todo.move_into_clothes", {}});
}

// Judges the file as a whole, so it takes no row and should be asked once per reading.
std::optional<Finding> noClothesSectionNote(const ShopReading& shop) {
  if (shop.clothesBegin) return std::nullopt;
  // Rows are pieces, not lines, so the last row's own line number is used instead of the row
  // count: one long line cut into three pieces still gives 1. An empty file also gives 1.
  std::uint32_t last = shop.rows.empty() ? 1 : shop.rows.back().line;
  Finding finding = noteFinding(code::kShopNoClothesSection, {"shop.no_clothes_section", {}},
                                {"todo.add_clothes_section", {}});
  // With no row to take a place from, the finding is given the file name and last line here.
  finding.place = {shop.fileName, last};
  return finding;
}

}  // namespace wardrift
