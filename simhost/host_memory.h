// The simulated host's memory at the host's fixed addresses: one big section
// of this executable from 0x401000, with the program's own code above it.
#pragma once

#include <cstdint>
#include <vector>

#include "host/host_types.h"
#include "simhost/placement.h"

namespace wardrift::sim {

inline constexpr HostAddress kPageSize = 0x1000;
constexpr HostAddress pageStart(HostAddress at) {
  return at & ~(kPageSize - 1);
}
// The first page boundary at or after `at`.
constexpr HostAddress pageEnd(HostAddress at) {
  return pageStart(at + kPageSize - 1);
}

// The section's bounds come from the link (simhost/CMakeLists.txt); they
// must hold every address of the game's map.
inline constexpr HostAddress kHostMemoryBegin = WARDRIFT_SIM_MEMORY_BEGIN;
inline constexpr HostAddress kHostMemoryEnd = WARDRIFT_SIM_MEMORY_END;
static_assert(kHostMemoryBegin == pageStart(placed(game::kBuildSignatureAddress)),
              "host memory starts with the page of the build signature");
static_assert(kHostMemoryEnd >= pageEnd(placed(game::kItemCount) + 4) &&
                  kHostMemoryEnd >= pageEnd(placed(game::kItemKeys) + 4 * game::kItemTableSize) &&
                  kHostMemoryEnd >= pageEnd(placed(game::kItemFlags) + game::kItemTableSize),
              "host memory holds the item table");

// Makes the whole of host memory writable, to lay it out.
void openHostMemory();
// Makes the pages holding [begin, end) executable and read-only, as host code is.
void sealCode(HostAddress begin, HostAddress end);

void putBytes(HostAddress at, const std::vector<std::uint8_t>& bytes);
void putU32(HostAddress at, std::uint32_t value);
void putU16(HostAddress at, std::uint16_t value);
std::uint32_t readU32(HostAddress at);
std::vector<std::uint8_t> readBytes(HostAddress at, std::size_t size);

// A 5-byte relative call (E8) or jump (E9) at `at` to `target`.
void putCall(HostAddress at, HostAddress target);
void putJump(HostAddress at, HostAddress target);

// The address of a function of this program, as host code would call it.
template <typename Fn>
HostAddress addressOf(Fn* function) {
  return reinterpret_cast<HostAddress>(function);
}

}  // namespace wardrift::sim
