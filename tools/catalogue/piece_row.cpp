#include "tools/catalogue/piece_row.h"

#include "catalogue/line_pieces.h"
#include "catalogue/tokens.h"

namespace wardrift {

std::string placeName(const LinePlace& place) {
  std::string line = "line " + std::to_string(place.line);
  if (place.endOfFile) return "end of file (" + line + ")";
  if (place.piece != 0) line += ", piece " + std::to_string(place.piece);
  return line;
}

std::string placePrefix(std::string_view file, const LinePlace& place) {
  Place at = findingPlace(file, place);
  std::string prefix = at.file + ":" + std::to_string(at.line) + ":";
  if (at.column != 0) prefix += std::to_string(at.column) + ":";
  return prefix;
}

Place findingPlace(std::string_view file, const LinePlace& place) {
  std::uint32_t column = 0;
  if (place.piece != 0) column = (place.piece - 1) * std::uint32_t{kMaxPieceBytes} + 1;
  return {std::string(file), place.line, column};
}

std::vector<std::string> tokensOf(std::string_view pieceText) {
  // The tokenizer writes into its text and stops at the first NUL.
  std::string copy(pieceText);
  Tokenizer tokenizer(copy.data());
  std::vector<std::string> tokens;
  while (const char* token = tokenizer.next()) tokens.emplace_back(token);
  return tokens;
}

}  // namespace wardrift
