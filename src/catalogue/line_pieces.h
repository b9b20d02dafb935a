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
// The byte whose first appearance ends the text.
inline constexpr char kCtrlZ = 0x1A;
// The block the source is read into: large, so that a file costs few reads.
inline constexpr std::size_t kReadBlockBytes = 64 * 1024;

class LinePieceReader {
 public:
  // Reads `source` in blocks of `blockBytes` (1 to kReadBlockBytes; others
  // are taken as the nearest) from the reader's memory, not the stack: the
  // reader runs on the game's threads.
  explicit LinePieceReader(ByteSource& source, std::size_t blockBytes = kReadBlockBytes);
  ~LinePieceReader();
  LinePieceReader(const LinePieceReader&) = delete;
  LinePieceReader& operator=(const LinePieceReader&) = delete;

  // False when there was no memory for the block: then next() reads nothing.
  bool hasBlock() const { return block_ != nullptr; }

  // Reads the next piece into piece(); false at the end of the text or on a
  // read error before any byte of a new piece.
  bool next();

  // The piece, NUL-terminated after its last byte, valid until the next call
  // of next(). It may hold NUL bytes of its own; its text ends at the first
  // one. Writable: a tokenizer may cut its text in place.
  char* piece() { return piece_; }
  std::size_t pieceLength() const { return length_; }
  // Whether the piece ends a line (its last byte was LF). Kept from the read:
  // a tokenizer may overwrite that LF in piece().
  bool endsLine() const { return endsLine_; }

 private:
  // Reads the next block; false, with the text over, at the end, at a read
  // error (then failed_) or, where the whole block is searched for a Ctrl-Z,
  // at one before its first byte.
  bool refill();
  // The first LF among the `n` bytes at `from`, or nullptr. A Ctrl-Z before
  // it ends the text, where the block's own search has not found it: the
  // block then ends at the Ctrl-Z.
  char* findLineEnd(char* from, std::size_t n);
  // A piece that lies whole in the block, handed out where it lies; false
  // when the bytes left there may not hold all of it.
  bool pieceInBlock();
  // A piece that a block boundary cuts, copied together into copy_; false
  // when a read error cut it.
  bool pieceAcrossBlocks();
  // Hands out `length` bytes at `text`, NUL-terminated after them.
  void handOut(char* text, std::size_t length);

  ByteSource& source_;
  std::size_t blockBytes_;
  char* block_;  // blockBytes_ + 1: room for a NUL after a piece that ends the text
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool textOver_ = false;  // nothing more to read: the end, a read error or a Ctrl-Z
  bool failed_ = false;
  // The byte that a piece handed out in the block had its NUL written over,
  // put back at the next call.
  char* terminator_ = nullptr;
  char overwritten_ = 0;
  std::array<char, kMaxPieceBytes + 1> copy_{};
  char* piece_ = copy_.data();
  std::size_t length_ = 0;
  bool endsLine_ = false;
};

}  // namespace wardrift
