// Passes of the host through a tick site: the 5-byte call to the host's own
// tick routine, followed by a return, entered as the host's code enters it.
#pragma once

#include <cstdint>
#include <vector>

#include "host/host_game.h"

namespace wardrift::sim {

// A second tick site in host memory, the same two instructions as the one at
// the host's tick site and at the same offset in its page, that nothing
// hooks. Call after layOutHost.
inline constexpr HostAddress kTwinTickSite = 0x60E981;
void layOutTwinTickSite();

// One pass through `site`; the host tick routine's result.
std::uint32_t passThrough(HostAddress site);

// Nanoseconds per pass over `passes` passes through `site`.
double nanosecondsPerPass(HostAddress site, int passes);

}  // namespace wardrift::sim
