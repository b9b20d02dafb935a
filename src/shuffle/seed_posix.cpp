// The seed elsewhere: the kernel's random source, its result tested.
#include <sys/random.h>

#include "shuffle/outfit_random.h"

namespace wardrift {

std::optional<std::uint32_t> seedFromSystem() noexcept {
  std::uint32_t seed = 0;
  if (getrandom(&seed, sizeof seed, 0) != static_cast<ssize_t>(sizeof seed)) return std::nullopt;
  return seed;
}

}  // namespace wardrift
