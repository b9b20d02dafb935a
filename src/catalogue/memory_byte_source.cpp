/*
 * Copies from the front of the remaining bytes and drops them, so a drained source returns 0.
 */
#include <algorithm>

#include "catalogue/byte_source.h"

namespace wardrift {

std::size_t MemoryByteSource::read(std::span<std::uint8_t> out) {
  std::size_t n = std::min(out.size(), bytes_.size());
  std::copy_n(bytes_.begin(), n, out.begin());
  bytes_ = bytes_.subspan(n);
  return n;
}

}  // namespace wardrift
