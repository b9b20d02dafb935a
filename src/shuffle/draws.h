// The two mappings from 32-bit engine outputs to the values an outfit needs.
// Both are fixed bit for bit: the standard distributions map outputs
// differently.
#pragma once

#include <bit>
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

// v * 2^-53 for v below 2^53, built from its bits rather than multiplied:
// exact whatever precision the host has left the x87 unit in.
inline double times2ToMinus53(std::uint64_t v) {
  if (v == 0) return 0.0;
  int top = std::bit_width(v) - 1;  // 0 to 52
  std::uint64_t fraction = (v << (52 - top)) & ((std::uint64_t{1} << 52) - 1);
  auto exponent = static_cast<std::uint64_t>(1023 - 53 + top);
  return std::bit_cast<double>((exponent << 52) | fraction);
}

// A multiple of 2^-53 from 0 to 1 - 2^-53, from exactly two outputs: the
// second gives the upper 32 bits, the first's upper 21 bits the lower ones.
template <class Engine>
double canonical01(Engine& engine) {
  std::uint64_t first = static_cast<std::uint32_t>(engine());
  std::uint64_t second = static_cast<std::uint32_t>(engine());
  return times2ToMinus53((second << 21) | (first >> 11));
}

}  // namespace wardrift
