#include "tools/catalogue/piece_row.h"

#include "catalogue/line_pieces.h"
#include "catalogue/tokens.h"

namespace wardrift {

std::string placeName(const Place& place) {
  std::string line = "line " + std::to_string(place.line);
  if (place.endOfFile) return "end of file (" + line + ")";
  if (place.piece != 0) line += ", piece " + std::to_string(place.piece);
  return line;
}

std::string placePrefix(std::string_view file, const Place& place) {
  std::string prefix = std::string(file) + ":" + std::to_string(place.line) + ":";
  if (place.piece != 0) {
    prefix += std::to_string((place.piece - 1) * std::size_t{kMaxPieceBytes} + 1) + ":";
  }
  return prefix;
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
