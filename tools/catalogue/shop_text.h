// A shop file's text cut into line pieces exactly as the plug-in's reader
// cuts it, to the end of the text: past an end line too, where the reader
// stops looking.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wardrift {

struct LinePiece {
  std::uint32_t line;    // from 1
  std::uint32_t number;  // 1 for the first piece of its line
  std::string text;      // CR LF read as LF; NUL bytes kept
  bool endsLine;         // its last byte is the line's LF
};

class ShopText {
 public:
  explicit ShopText(std::span<const std::uint8_t> bytes);

  const std::vector<LinePiece>& pieces() const { return pieces_; }
  // Whether the line of piece `index` was cut into more than one piece.
  bool isCut(std::size_t index) const;
  // The bytes of the whole line of piece `index`, its LF not counted.
  std::size_t lineLength(std::size_t index) const;
  // "line N", or "line N, piece K" for a piece of a cut line.
  std::string placeOf(std::size_t index) const;

 private:
  std::vector<LinePiece> pieces_;
  std::vector<std::size_t> firstPieceOf_;  // per piece: its line's first piece
};

// The tokens of a piece as the reader sees them: up to its first NUL byte,
// separated by " \t,\r\n".
std::vector<std::string> tokensOf(std::string_view pieceText);

}  // namespace wardrift
