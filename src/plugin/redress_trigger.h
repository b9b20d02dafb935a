// The tick handler's logic: counts RedressCountdown down on ready ticks and
// re-dresses the player when it reaches 0.
#pragma once

#include "host/host_game.h"
#include "shuffle/outfit_random.h"

namespace wardrift {

// The player is ready when, tested in this order, FindPlayer(-1) gives a
// player, its kindIndex is 0 and its playerData is not null.
bool playerReady(HostGame& host);

// One tick: nothing while the count is idle (0 or below, no host call);
// otherwise a ready tick lowers it, and the tick that stores 0 re-dresses.
void onTick(HostGame& host, OutfitRandom& random) noexcept;

}  // namespace wardrift
