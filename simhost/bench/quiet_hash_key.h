// The simulated host's HashKey without its log: the same keys, a count of
// the calls and nothing else, so that a re-dress's time is the plug-in's and
// not the simulated host's bookkeeping.
#pragma once

#include <cstdint>

#include "host/host_types.h"

namespace wardrift::sim {

// Puts the quiet HashKey at the host's HashKey address. Call after layOutHost.
void installQuietHashKey();

// Its calls so far.
std::uint32_t quietHashKeyCalls();

// HashKey called as the plug-in calls it: at the host's fixed address.
Key hashKeyAtHostAddress(const char* text);

}  // namespace wardrift::sim
