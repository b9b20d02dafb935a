#include "catalogue/line_pieces.h"

#include <algorithm>

namespace wardrift {

std::size_t MemoryByteSource::read(std::span<std::uint8_t> out) {
  std::size_t n = std::min(out.size(), bytes_.size());
  std::copy_n(bytes_.begin(), n, out.begin());
  bytes_ = bytes_.subspan(n);
  return n;
}

int LinePieceReader::rawByte() {
  if (pending_ != -2) {
    int b = pending_;
    pending_ = -2;
    return b;
  }
  if (bufferPos_ == bufferEnd_) {
    bufferPos_ = 0;
    bufferEnd_ = source_.read(buffer_);
    if (bufferEnd_ == 0) return -1;
  }
  return buffer_[bufferPos_++];
}

int LinePieceReader::textByte() {
  if (over_) return -1;
  int b = rawByte();
  if (b == '\r') {
    int after = rawByte();
    if (after == '\n') return '\n';
    pending_ = after;  // a lone CR stays; what follows it is read next
  }
  if (b == 0x1A || b < 0) {
    over_ = true;
    return -1;
  }
  return b;
}

void LinePieceReader::copyOrdinaryRun() {
  if (over_ || pending_ != -2) return;
  const std::uint8_t* run = buffer_.data() + bufferPos_;
  std::size_t room = std::min(bufferEnd_ - bufferPos_, kMaxPieceBytes - length_);
  std::size_t n = 0;
  while (n < room && run[n] != '\n' && run[n] != '\r' && run[n] != 0x1A) ++n;
  std::copy_n(run, n, piece_.begin() + static_cast<std::ptrdiff_t>(length_));
  length_ += n;
  bufferPos_ += n;
}

bool LinePieceReader::next() {
  length_ = 0;
  while (length_ < kMaxPieceBytes) {
    // Most bytes stand for themselves: take them a run at a time, and only
    // the bytes that end a piece or need translating one by one.
    copyOrdinaryRun();
    if (length_ == kMaxPieceBytes) break;
    int b = textByte();
    if (b < 0) break;
    piece_[length_++] = static_cast<char>(b);
    if (b == '\n') break;
  }
  piece_[length_] = '\0';
  endsLine_ = length_ > 0 && piece_[length_ - 1] == '\n';
  // A read error ends the text; a piece it interrupted is not used.
  if (over_ && source_.failed()) return false;
  return length_ > 0;
}

}  // namespace wardrift
