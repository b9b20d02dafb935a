// The two mappings from 32-bit engine outputs to the values an outfit needs.
// Both are fixed bit for bit: the standard distributions map outputs
// differently.
#pragma once

#include <cstdint>

namespace wardrift {

// An index from 0 to range - 1, every one equally likely (Lemire's nearly
// divisionless method). `range` is 1 to 2^32 - 1.
template <class Engine>
std::uint32_t uniformIndex(Engine& engine, std::uint32_t range) {
  std::uint64_t product = std::uint64_t{static_cast<std::uint32_t>(engine())} * range;
  auto low = static_cast<std::uint32_t>(product);
  if (low < range) {
    std::uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      product = std::uint64_t{static_cast<std::uint32_t>(engine())} * range;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

// A multiple of 2^-53 from 0 to 1 - 2^-53, from exactly two outputs: the
// second gives the upper 32 bits, the first's upper 21 bits the lower ones.
template <class Engine>
double canonical01(Engine& engine) {
  std::uint64_t first = static_cast<std::uint32_t>(engine());
  std::uint64_t second = static_cast<std::uint32_t>(engine());
  std::uint64_t value = (second << 21) | (first >> 11);
  return static_cast<double>(value) * 0x1p-53;
}

}  // namespace wardrift
