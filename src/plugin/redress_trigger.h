// The tick handler: counts RedressCountdown down on ready ticks and
// re-dresses the player when it reaches 0.
#pragma once

#include "host/host_game.h"
#include "plugin/redress_countdown.h"
#include "shuffle/outfit_random.h"

namespace wardrift {

// The player is ready when, tested in this order, FindPlayer(-1) gives a
// player, its kindIndex is 0 and its playerData is not null.
bool playerReady(HostGame& host);

// The work of a counting tick: a ready tick lowers the count, and the tick
// that stores 0 re-dresses.
void countReadyTick(HostGame& host, OutfitRandom& random) noexcept;

// The handler on the tick event. While the count is idle (0 or below) a tick
// costs this one comparison and calls nothing; otherwise `countingTick` does
// the work, on the host it is bound to.
template <void (*countingTick)() noexcept>
void onTick() noexcept {
  if (RedressCountdown <= 0) return;
  countingTick();
}

}  // namespace wardrift
