// Finding the watched call: the first call to WatchedRoutine that starts in
// the 4096-byte scan region, tried at every byte.
#pragma once

#include <optional>

#include "host/host_game.h"

namespace wardrift {

// The address of the first byte E8 in the scan region whose call reaches
// WatchedRoutine; none when no byte does. Reads the region and the four bytes
// after it, as they stand.
std::optional<HostAddress> findWatchedCall(HostGame& host);

}  // namespace wardrift
