// The seed on Windows: the system's random generator, RtlGenRandom
// (advapi32.dll's SystemFunction036), its result tested. It is imported
// like any other function, so the loader binds it while it loads the
// plug-in, from the advapi32.dll of the system (a known DLL, never one beside
// the game), which every game has loaded anyway; calling it loads nothing
// and waits for no lock. Neither the C runtime's rand_s, which loads
// advapi32.dll at its first call, nor BCryptGenRandom, whose DLL would have
// to be loaded, could be called on the game's thread: a library load there
// waits for the loader lock.
#include <windows.h>
// windows.h first: ntsecapi.h needs its types.
#include <ntsecapi.h>

#include "shuffle/outfit_random.h"

namespace wardrift {

std::optional<std::uint32_t> seedFromSystem() noexcept {
  std::uint32_t seed = 0;
  if (!RtlGenRandom(&seed, sizeof seed)) return std::nullopt;
  return seed;
}

}  // namespace wardrift
