/*
 * Runs the plug-in's line reader over bytes held in memory and keeps each piece it hands out with
 * its line number and its place in that line. The constructor fills two vectors of equal length;
 * the queries take an index into them, go to the line's first piece and work forward from there.
 */
#include "tools/catalogue/shop_text.h"

#include "catalogue/byte_source.h"
#include "catalogue/line_pieces.h"
#include "catalogue/tokens.h"

namespace wardrift {

ShopText::ShopText(std::span<const std::uint8_t> bytes) {
  MemoryByteSource source(bytes);
  LinePieceReader reader(source);
  std::uint32_t line = 1;
  std::uint32_t number = 1;
  for (; reader.next(); line += reader.endsLine() ? 1 : 0) {
    // The piece continues a line only if the piece stored before it has the same line number: "ab"
    // (cut), "c\n", "d\n" get 1/1, 1/2, 2/1.
    number = !pieces_.empty() && pieces_.back().line == line ? number + 1 : 1;
    firstPieceOf_.push_back(number == 1 ? pieces_.size() : firstPieceOf_.back());
    pieces_.push_back(
        {line, number, std::string(reader.piece(), reader.pieceLength()), reader.endsLine()});
  }
}

bool ShopText::isCut(std::size_t index) const {
  std::size_t first = firstPieceOf_[index];
  return first + 1 < pieces_.size() && pieces_[first + 1].line == pieces_[first].line;
}

std::size_t ShopText::lineLength(std::size_t index) const {
  std::size_t length = 0;
  for (std::size_t i = firstPieceOf_[index]; i < pieces_.size(); ++i) {
    if (pieces_[i].line != pieces_[index].line) break;
    // Only a piece that ends its line holds the LF, so at most one byte comes off per line.
    length += pieces_[i].text.size() - (pieces_[i].endsLine ? 1 : 0);
  }
  return length;
}

std::string ShopText::placeOf(std::size_t index) const {
  std::string place = "line " + std::to_string(pieces_[index].line);
  if (isCut(index)) place += ", piece " + std::to_string(pieces_[index].number);
  return place;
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
