// The x86 instructions the kits read and write: the call, as a packed struct,
// and the jump that parks a call while it is rewritten.
//   E8 xxxxxxxx   CALL rel32: calls (address of the call) + 5 + xxxxxxxx
//   EB FE         JMP rel8 -2: jumps to itself
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>

namespace wardrift {

inline constexpr std::uint8_t kCallOpcode = 0xE8;
inline constexpr std::uint8_t kSelfJump[2] = {0xEB, 0xFE};

#pragma pack(push, 1)
struct RelativeCall {
  std::uint8_t opcode;         // E8
  std::uint32_t displacement;  // little-endian, from the end of the instruction
};
#pragma pack(pop)
static_assert(sizeof(RelativeCall) == 5);

// The call that, placed at `at`, calls `target`.
inline RelativeCall relativeCallTo(std::uint32_t at, std::uint32_t target) {
  return {kCallOpcode, target - (at + static_cast<std::uint32_t>(sizeof(RelativeCall)))};
}

// The target of the 5 bytes at `bytes` read as a relative call placed at
// `at` (modulo 2^32); none when they are not one.
inline std::optional<std::uint32_t> relativeCallTarget(std::uint32_t at,
                                                       const std::uint8_t* bytes) {
  if (bytes[0] != kCallOpcode) return std::nullopt;
  std::uint32_t displacement;
  std::memcpy(&displacement, bytes + 1, sizeof displacement);  // x86: little-endian
  return at + static_cast<std::uint32_t>(sizeof(RelativeCall)) + displacement;
}

}  // namespace wardrift
