/*
 * Tells the encoding from the first bytes alone: byte order marks, then a count of NULs in up to
 * 64 byte pairs, and single bytes when neither decides.
 */
#include "tools/common/text_encoding.h"

#include <algorithm>
#include <cstddef>

namespace wardrift {
namespace {

bool startsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> mark) {
  return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
}

bool isUtf16(std::span<const std::uint8_t> bytes) {
  constexpr std::array<std::uint8_t, 2> kLittle{0xFF, 0xFE};
  constexpr std::array<std::uint8_t, 2> kBig{0xFE, 0xFF};
  if (startsWith(bytes, kLittle) || startsWith(bytes, kBig)) return true;
  std::size_t pairs = std::min<std::size_t>(bytes.size() / 2, 64);
  if (pairs < 2) return false;
  std::size_t evenNuls = 0;
  std::size_t oddNuls = 0;
  for (std::size_t i = 0; i < pairs; ++i) {
    evenNuls += bytes[2 * i] == 0 ? 1 : 0;
    oddNuls += bytes[2 * i + 1] == 0 ? 1 : 0;
  }
  // "ab" in little endian has 2 odd NULs and 0 even ones in 2 pairs: 8 >= 6 and 0 < 2. NULs alone
  // fill both sides and fail the second test.
  return std::max(evenNuls, oddNuls) * 4 >= pairs * 3 && std::min(evenNuls, oddNuls) * 4 < pairs;
}

}  // namespace

TextEncoding encodingOf(std::span<const std::uint8_t> bytes) {
  if (isUtf16(bytes)) return TextEncoding::kUtf16;
  if (startsWith(bytes, kUtf8ByteOrderMark)) return TextEncoding::kUtf8WithMark;
  return TextEncoding::kSingleByte;
}

}  // namespace wardrift
