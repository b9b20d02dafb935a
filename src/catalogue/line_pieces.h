// Splits a byte stream into line pieces under the shop file's text-mode rules:
// CR LF reads as LF, a lone CR stays, the first Ctrl-Z ends the text, and a
// piece holds at most 511 bytes, its LF counted.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "catalogue/byte_source.h"

namespace wardrift {

inline constexpr std::size_t kMaxPieceBytes = 511;

class LinePieceReader {
 public:
  explicit LinePieceReader(ByteSource& source) : source_(source) {}

  // Reads the next piece into piece(); false at the end of the text or on a
  // read error before any byte of a new piece.
  bool next();

  // The piece, NUL-terminated after its last byte. It may hold NUL bytes of
  // its own; its text ends at the first one.
  char* piece() { return piece_.data(); }
  std::size_t pieceLength() const { return length_; }
  // Whether the piece ends a line (its last byte was LF). Kept from the read:
  // a tokenizer may overwrite that LF in piece().
  bool endsLine() const { return endsLine_; }

 private:
  // The next raw byte, or -1 at the end or on an error.
  int rawByte();
  // The next byte after text-mode translation, or -1 when the text is over.
  int textByte();
  // Appends the buffered bytes up to the next LF, CR or Ctrl-Z, within the
  // piece's room: bytes that text mode leaves as they are.
  void copyOrdinaryRun();

  ByteSource& source_;
  std::array<std::uint8_t, 4096> buffer_;
  std::size_t bufferPos_ = 0;
  std::size_t bufferEnd_ = 0;
  int pending_ = -2;  // a raw byte read ahead after a CR; -2: none
  bool over_ = false;
  std::array<char, kMaxPieceBytes + 1> piece_{};
  std::size_t length_ = 0;
  bool endsLine_ = false;
};

}  // namespace wardrift
