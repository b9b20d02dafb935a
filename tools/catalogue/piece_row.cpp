#include "tools/catalogue/piece_row.h"

#include <algorithm>

#include "catalogue/line_pieces.h"
#include "catalogue/tokens.h"
#include "tools/common/display_text.h"

namespace wardrift {

std::string placeName(const LinePlace& place) {
  std::string line = "line " + std::to_string(place.line);
  if (place.endOfFile) return "end of file (" + line + ")";
  if (place.piece != 0) line += ", piece " + std::to_string(place.piece);
  return line;
}

std::string placePrefix(std::string_view file, const LinePlace& place) {
  Place at = findingPlace(file, place);
  std::string prefix = shownText(at.file) + ":" + std::to_string(at.line) + ":";
  if (at.column != 0) prefix += std::to_string(at.column) + ":";
  return prefix;
}

Place findingPlace(std::string_view file, const LinePlace& place) {
  std::uint32_t column = 0;
  if (place.piece != 0) column = (place.piece - 1) * std::uint32_t{kMaxPieceBytes} + 1;
  return {std::string(file), place.line, column};
}

Fields fieldsOf(std::string_view pieceText) {
  // The tokenizer writes into a NUL-terminated copy and stops at its first
  // NUL; each token is found again in the text by its offset.
  std::array<char, kMaxPieceBytes + 1> copy{};
  std::size_t length = std::min(pieceText.size(), kMaxPieceBytes);
  std::copy_n(pieceText.begin(), length, copy.begin());
  Tokenizer tokenizer(copy.data());
  Fields fields;
  for (std::string_view token = tokenizer.nextView(); !token.empty() && fields.count < 4;
       token = tokenizer.nextView()) {
    auto offset = static_cast<std::size_t>(token.data() - copy.data());
    fields.first[fields.count++] = pieceText.substr(offset, token.size());
  }
  return fields;
}

Fields PieceRow::fields() const {
  return fieldsOf(text());
}

std::optional<TakenEntry> PieceRow::taken() const {
  if (entry != Entry::kTaken) return std::nullopt;
  Fields named = fields();
  return TakenEntry{static_cast<std::uint32_t>(slot), named[0], named[2]};
}

std::optional<NotTakenEntry> PieceRow::notTaken() const {
  if (entry != Entry::kNotTaken) return std::nullopt;
  return NotTakenEntry{rejection(), fields()[0], slot};
}

bool PieceRow::isComment() const {
  Fields named = fields();
  return !named.empty() && named[0][0] == '#';
}

}  // namespace wardrift
