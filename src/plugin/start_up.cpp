/*
 * Finds at least one place to hook before asking to write, so each false return precedes the first
 * write.
 */
#include "plugin/start_up.h"

#include "kits/call_writer.h"
#include "plugin/watched_call_scan.h"

namespace wardrift {

bool startUp(HostGame& host, HostProcess& process, TickEvent& tickEvent,
             HostAddress onWatchedRoutine, TickHandler onTick, bool (*mayWrite)()) noexcept {
  std::optional<HostAddress> call = findWatchedCall(host);
  if (!call && !tickHookPlace(process)) return false;
  if (!mayWrite()) return false;
  // The scan's address is unadjusted: writeCall adds the load address difference.
  if (call) writeCall(process, *call, onWatchedRoutine);
  tickEvent.addAfter(onTick);
  return true;
}

}  // namespace wardrift
