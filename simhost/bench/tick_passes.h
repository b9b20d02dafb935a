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
// The limit of what a hook may cost: the twin's call followed by one call of
// an empty function (a lone return), then the return, at the same offset of
// a third page.
inline constexpr HostAddress kLimitTickSite = 0x61E981;
inline constexpr HostAddress kEmptyFunction = 0x61F000;
void layOutTwinTickSites();

// One pass through `site`; the host tick routine's result.
std::uint32_t passThrough(HostAddress site);

// Nanoseconds per pass over `passes` passes through `site`.
double nanosecondsPerPass(HostAddress site, int passes);

}  // namespace wardrift::sim
