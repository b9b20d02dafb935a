// Rules over the file's sections: section and end lines the reader does not
// take as such, and entries where it takes none.
#include "catalogue/tokens.h"
#include "tools/catalogue/near_words.h"
#include "tools/catalogue/note_rules.h"
#include "tools/catalogue/notes.h"
#include "tools/catalogue/shown_field.h"

namespace wardrift {
namespace {

// What the first word of a piece is, as these rules tell them apart; each
// piece gets at most one of their notes.
enum class FirstWord { kNone, kSection, kEndInOtherCase, kNearSection, kOther };

FirstWord firstWordOf(const PieceRow& row) {
  if (row.fields.empty() || row.isComment()) return FirstWord::kNone;
  const std::string& word = row.fields[0];
  if (word == "section") return FirstWord::kSection;
  if (word != "end" && equalsIgnoringAsciiCase(word.c_str(), "end")) {
    return FirstWord::kEndInOtherCase;
  }
  if (equalsIgnoringAsciiCase(word.c_str(), "section") || oneLetterAway(word, "section")) {
    return FirstWord::kNearSection;
  }
  return FirstWord::kOther;
}

}  // namespace

std::optional<std::string> sectionLineNote(const ShopReading& shop, std::size_t row) {
  const PieceRow& piece = shop.rows[row];
  if (firstWordOf(piece) != FirstWord::kSection || piece.section == Section::kAfterEnd ||
      piece.fields.size() < 2) {
    return std::nullopt;
  }
  const std::string& name = piece.fields[1];
  std::string line = quoted("section " + name);
  bool prices = equalsIgnoringAsciiCase(name.c_str(), "prices");
  bool clothes = equalsIgnoringAsciiCase(name.c_str(), "Clothes");
  if (piece.section == Section::kClothes) {
    return line +
           " inside the clothes section does not end it: the lines after it are still read as "
           "entries (only an \"end\" line ends the clothes section)";
  }
  if (clothes && piece.section == Section::kBeforePrices) {
    return line +
           " comes before any \"section prices\" line, so the clothes section does not begin "
           "here: the prices section must come first";
  }
  if (prices || clothes) return std::nullopt;
  for (const char* known : {"prices", "Clothes"}) {
    if (oneLetterAway(name, known)) {
      return line + " names no section the reader knows (one letter away from \"" + known +
             "\"): the line does nothing";
    }
  }
  return std::nullopt;
}

std::optional<std::string> endWordNote(const ShopReading& shop, std::size_t row) {
  const PieceRow& piece = shop.rows[row];
  if (firstWordOf(piece) != FirstWord::kEndInOtherCase || piece.section != Section::kClothes) {
    return std::nullopt;
  }
  return quoted(piece.fields[0]) +
         " is not an end line: only \"end\" in small letters ends the clothes section";
}

std::optional<std::string> sectionWordNote(const ShopReading& shop, std::size_t row) {
  const PieceRow& piece = shop.rows[row];
  if (firstWordOf(piece) != FirstWord::kNearSection || piece.section == Section::kAfterEnd) {
    return std::nullopt;
  }
  return quoted(piece.fields[0]) +
         " is not \"section\": the reader compares the first word exactly, so this is no section "
         "line";
}

std::optional<std::string> entryOutsideNote(const ShopReading& shop, std::size_t row) {
  const PieceRow& piece = shop.rows[row];
  if (firstWordOf(piece) != FirstWord::kOther || piece.section == Section::kClothes ||
      piece.fields.size() < 4 || !isPlainDecimal(piece.fields[3])) {
    return std::nullopt;
  }
  std::string text = "has the shape of an entry (item " + quoted(piece.fields[0]) + ", slot " +
                     shownField(piece.fields[3]) + ") but ";
  switch (piece.section) {
    case Section::kBeforePrices:
      text += "lies before any \"section prices\" line";
      break;
    case Section::kPrices:
      text += "lies in the prices section";
      break;
    case Section::kAfterEnd:
      return text + "comes after the end line (" + placeName(shop.rows[*shop.clothesEnd].place()) +
             "), where the reader stops";
    case Section::kClothes:
      return std::nullopt;
  }
  return text +
         ": entries are taken only after a \"section Clothes\" line that follows \"section "
         "prices\"";
}

std::optional<Note> noClothesSectionNote(const ShopReading& shop) {
  if (shop.clothesBegin) return std::nullopt;
  std::uint32_t last = shop.rows.empty() ? 1 : shop.rows.back().line;
  return Note{std::nullopt, Place{last, 0, true},
              "no clothes section began (no \"section Clothes\" line after a \"section prices\" "
              "line), so nothing is taken"};
}

}  // namespace wardrift
