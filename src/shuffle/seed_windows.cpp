// The seed on Windows: rand_s of the system's msvcrt.dll (the system's
// random generator), its result tested. It is imported straight from
// msvcrt.dll (msvcrt_rand_s.def), which the plug-in imports anyway, so the
// loader binds it while it loads the plug-in: no library is loaded and no
// function looked up on the game's thread, both of which would wait for the
// loader lock. (mingw's own rand_s looks msvcrt.dll's up at its first call.)
#define _CRT_RAND_S
#include <stdlib.h>

#include "shuffle/outfit_random.h"

namespace wardrift {

std::optional<std::uint32_t> seedFromSystem() noexcept {
  unsigned int seed = 0;
  if (rand_s(&seed) != 0) return std::nullopt;
  return seed;
}

}  // namespace wardrift
