// A seed source that always gives the same seed, for tests that need a
// known sequence of draws.
#pragma once

#include <cstdint>
#include <optional>

namespace wardrift {

template <std::uint32_t seed>
std::optional<std::uint32_t> fixedSeed() noexcept {
  return seed;
}

}  // namespace wardrift
