#include "plugin/redress_trigger.h"

#include "shuffle/redress_player.h"

namespace wardrift {

bool playerReady(HostGame& host) {
  HostAddress player = host.findPlayer(-1);
  if (player == 0) return false;
  if (host.kindIndex(player) != 0) return false;
  return host.playerData(player) != 0;
}

void countReadyTick(HostGame& host, OutfitRandom& random) noexcept {
  if (!playerReady(host)) return;
  RedressCountdown = RedressCountdown - 1;
  // Stored as 0 first: a watched call made during the re-dress arms anew.
  if (RedressCountdown == 0) redressPlayer(host, random);
}

}  // namespace wardrift
