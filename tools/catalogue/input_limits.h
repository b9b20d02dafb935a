// How much the catalogue tool reads, and what a large shop file costs the
// game: the plug-in reads the whole file at every re-dress.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace wardrift {

// A shop file past this gets a note of what it costs the game at every
// re-dress; the tool still reads it.
inline constexpr std::uint64_t kStatedShopBytes = 64u << 20;

// FILE and TABLE past this are refused before they are read: a row counts
// its line's bytes and columns in 32 bits, and a 32-bit program cannot hold
// more in one block.
inline constexpr std::uint64_t kLargestInputBytes = std::min<std::uint64_t>(
    std::numeric_limits<std::uint32_t>::max(), std::numeric_limits<std::size_t>::max() / 2);

// The plug-in's reader on a shop file in the disk's cache, as the catalogue
// tool's benchmark measures it (bench/catalogue_tool_bench.cpp: about 200 MB
// a second natively): the figure behind "about N seconds" per re-dress.
inline constexpr double kReaderBytesPerSecond = 200.0 * (1u << 20);

}  // namespace wardrift
