#include "catalogue/line_pieces.h"

#include <algorithm>
#include <cstring>

#include "catalogue/reader_memory.h"

namespace wardrift {
namespace {

// How a piece's end and the text's Ctrl-Z are found, chosen by measurement
// in each build. The 32-bit Windows build has the C runtime's memchr, under
// wine about 35 times slower than glibc's on a block's Ctrl-Z pass: there one
// pass over each piece's bytes looks for both, a word at a time, and a
// re-dress took 0.80 to 0.90 of its time with the two memchr passes. glibc's
// memchr is vector code, and its two passes beat the one: natively a whole
// block is searched for the Ctrl-Z once it is read, and each piece's bytes
// for their LF.
#ifdef _WIN32
constexpr bool kCtrlZWithLineEnds = true;

// The first LF or Ctrl-Z among `n` bytes, or nullptr. A word at a time up to
// the first word that holds either: a byte of `word ^ pattern` is zero where
// it matches, and (v - 0x01010101) & ~v & 0x80808080 is nonzero exactly when
// v holds a zero byte.
char* findLfOrCtrlZ(char* from, std::size_t n) {
  char* at = from;
  char* end = from + n;
  for (; end - at >= 4; at += 4) {
    std::uint32_t word;
    std::memcpy(&word, at, sizeof word);
    std::uint32_t lf = word ^ 0x0A0A0A0Au;
    std::uint32_t ctrlZ = word ^ 0x1A1A1A1Au;
    if ((((lf - 0x01010101u) & ~lf) | ((ctrlZ - 0x01010101u) & ~ctrlZ)) & 0x80808080u) break;
  }
  for (; at < end; ++at) {
    if (*at == '\n' || *at == kCtrlZ) return at;
  }
  return nullptr;
}
#else
constexpr bool kCtrlZWithLineEnds = false;

// The first LF among `n` bytes, or nullptr: the block holds no Ctrl-Z.
char* findLfOrCtrlZ(char* from, std::size_t n) {
  return static_cast<char*>(std::memchr(from, '\n', n));
}
#endif

}  // namespace

LinePieceReader::LinePieceReader(ByteSource& source, std::size_t blockBytes)
    : source_(source),
      blockBytes_(std::clamp(blockBytes, std::size_t{1}, kReadBlockBytes)),
      block_(static_cast<char*>(resizeReaderMemory(nullptr, blockBytes_ + 1))) {}

LinePieceReader::~LinePieceReader() {
  releaseReaderMemory(block_);
}

bool LinePieceReader::refill() {
  pos_ = 0;
  end_ = 0;
  if (textOver_) return false;
  std::size_t n = source_.read({reinterpret_cast<std::uint8_t*>(block_), blockBytes_});
  if (n == 0) {
    textOver_ = true;
    failed_ = source_.failed();
    return false;
  }
  // Nothing from the first Ctrl-Z on is text.
  if (!kCtrlZWithLineEnds) {
    if (const void* ctrlZ = std::memchr(block_, kCtrlZ, n)) {
      n = static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - block_);
      textOver_ = true;
    }
  }
  end_ = n;
  return n > 0;
}

char* LinePieceReader::findLineEnd(char* from, std::size_t n) {
  char* found = findLfOrCtrlZ(from, n);
  if (found == nullptr || *found == '\n') return found;
  // The block ends at the Ctrl-Z.
  end_ = static_cast<std::size_t>(found - block_);
  textOver_ = true;
  return nullptr;
}

void LinePieceReader::handOut(char* text, std::size_t length) {
  terminator_ = text + length;
  overwritten_ = *terminator_;
  *terminator_ = '\0';
  piece_ = text;
  length_ = length;
  endsLine_ = length > 0 && text[length - 1] == '\n';
}

bool LinePieceReader::pieceInBlock() {
  char* text = block_ + pos_;
  // A CR LF pair that ends a full piece takes one raw byte more than it.
  char* lf = findLineEnd(text, std::min(end_ - pos_, kMaxPieceBytes + 1));
  std::size_t left = end_ - pos_;  // a Ctrl-Z may have ended the block
  std::size_t window = std::min(left, kMaxPieceBytes + 1);
  std::size_t length;    // of the piece
  std::size_t consumed;  // raw bytes
  if (lf != nullptr) {
    consumed = static_cast<std::size_t>(lf - text) + 1;
    if (consumed >= 2 && lf[-1] == '\r') {
      lf[-1] = '\n';  // CR LF reads as LF
      length = consumed - 1;
    } else if (consumed > kMaxPieceBytes) {
      consumed = length = kMaxPieceBytes;  // cut before its LF
    } else {
      length = consumed;
    }
  } else if (window == kMaxPieceBytes + 1) {
    // No LF in reach, and the byte after the cut is no LF for a CR there.
    consumed = length = kMaxPieceBytes;
  } else if (textOver_ && left > 0) {
    consumed = length = left;  // the text's last piece, without LF
  } else {
    return false;
  }
  pos_ += consumed;
  handOut(text, length);
  return true;
}

bool LinePieceReader::pieceAcrossBlocks() {
  char* out = copy_.data();
  std::size_t length = 0;
  for (;;) {
    if (length == kMaxPieceBytes) {
      // A CR at the cut still pairs with an LF right after it.
      if (out[length - 1] == '\r' && (pos_ < end_ || refill()) && block_[pos_] == '\n') {
        out[length - 1] = '\n';
        ++pos_;
      }
      break;
    }
    if (pos_ == end_ && !refill()) {
      // A read error ends the text; a piece it interrupted is not used.
      if (failed_) return false;
      break;
    }
    char* from = block_ + pos_;
    char* lf = findLineEnd(from, std::min(end_ - pos_, kMaxPieceBytes - length));
    std::size_t take = lf == nullptr ? std::min(end_ - pos_, kMaxPieceBytes - length)
                                     : static_cast<std::size_t>(lf - from) + 1;
    std::memcpy(out + length, from, take);
    length += take;
    pos_ += take;
    if (lf != nullptr) {
      // CR LF reads as LF, the CR perhaps from the block before.
      if (length >= 2 && out[length - 2] == '\r') {
        out[length - 2] = '\n';
        --length;
      }
      break;
    }
  }
  handOut(out, length);
  return length > 0;
}

bool LinePieceReader::next() {
  if (terminator_ != nullptr) *terminator_ = overwritten_;
  terminator_ = nullptr;
  if (block_ == nullptr) return false;
  if (pos_ == end_ && !refill()) return false;
  return pieceInBlock() || pieceAcrossBlocks();
}

}  // namespace wardrift
