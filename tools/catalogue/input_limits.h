// How much the catalogue tool reads, and what a large shop file costs the
// game: the plug-in reads the whole file at every re-dress.
#pragma once

#include <cstdint>

namespace wardrift {

// FILE and TABLE past this are refused before they are read whole, so that
// the tool's memory stays within a few times this (the 32-bit .exe has 2 GB).
inline constexpr std::uint64_t kLargestInputBytes = 64u << 20;

// The plug-in's reader on a shop file in the disk's cache, as the catalogue
// tool's benchmark measures it (bench/catalogue_tool_bench.cpp: about 200 MB
// a second natively): the figure behind "about N seconds" per re-dress.
inline constexpr double kReaderBytesPerSecond = 200.0 * (1u << 20);

}  // namespace wardrift
