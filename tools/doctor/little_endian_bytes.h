// Little-endian reads of a file's bytes, for the doctor's readers of a
// Windows program. Offsets are 64-bit, so that sums of 32-bit fields from the
// file cannot wrap; a 16-bit read outside the bytes answers 0 (a 32-bit read
// is two of them), a part outside them is empty, and holds() tells
// beforehand.
#pragma once

#include <cstdint>
#include <span>

namespace wardrift::doctor {

class LittleEndianBytes {
 public:
  explicit LittleEndianBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool holds(std::uint64_t offset, std::uint64_t size) const {
    return offset <= bytes_.size() && size <= bytes_.size() - offset;
  }
  std::uint16_t u16(std::uint64_t offset) const {
    if (!holds(offset, 2)) return 0;
    return static_cast<std::uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
  }
  std::uint32_t u32(std::uint64_t offset) const {
    return u16(offset) | std::uint32_t{u16(offset + 2)} << 16;
  }
  std::span<const std::uint8_t> part(std::uint64_t offset, std::uint64_t size) const {
    return holds(offset, size) ? bytes_.subspan(offset, size) : std::span<const std::uint8_t>();
  }

 private:
  std::span<const std::uint8_t> bytes_;
};

}  // namespace wardrift::doctor
