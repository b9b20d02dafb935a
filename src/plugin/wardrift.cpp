// The plug-in object: its constructor, run while the host loads the library,
// is the plug-in's whole start-up.
#include "host/real_host_game.h"
#include "kits/windows_kits.h"
#include "plugin/on_watched_routine.h"
#include "plugin/redress_countdown.h"
#include "plugin/redress_trigger.h"
#include "plugin/start_up.h"
#include "shuffle/outfit_random.h"

namespace wardrift {
namespace {

// The handler on the tick event: the countdown's logic on the real host. It
// runs on every pass of the host through the tick site, so an idle count is
// tested here first: an idle tick costs one comparison and no further call.
void onTick() noexcept {
  if (RedressCountdown <= 0) return;
  wardrift::onTick(realHost(), outfitRandom());
}

// Runs under the loader lock: starts no thread, loads nothing, waits for
// nothing. startUp lets nothing escape.
class Wardrift {
 public:
  Wardrift() noexcept {
    startUp(realHost(), {hostProcess(), &tickEvent},
            reinterpret_cast<HostAddress>(&onWatchedRoutine), &onTick);
  }
};

Wardrift wardrift;

}  // namespace
}  // namespace wardrift
