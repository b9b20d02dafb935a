#include "plugin/start_up.h"

#include "kits/call_writer.h"
#include "plugin/watched_call_scan.h"

namespace wardrift {

void startUp(HostGame& host, const StartUpKits& kits, HostAddress onWatchedRoutine,
             void (*onTick)()) noexcept {
  try {
    if (auto call = findWatchedCall(host)) writeCall(kits.process, *call, onWatchedRoutine);
  } catch (...) {
  }
  try {
    kits.tickEvent().addAfter(onTick);
  } catch (...) {
    // Out of memory for the handler: the event stays without it.
  }
}

}  // namespace wardrift
