#include "plugin/start_up.h"

#include "kits/call_writer.h"
#include "plugin/watched_call_scan.h"

namespace wardrift {

void startUp(HostGame& host, HostProcess& process, TickEvent& tickEvent,
             HostAddress onWatchedRoutine, TickHandler onTick) noexcept {
  if (auto call = findWatchedCall(host)) writeCall(process, *call, onWatchedRoutine);
  tickEvent.addAfter(onTick);
}

bool startUpWouldWrite(HostGame& host, HostProcess& process) noexcept {
  return findWatchedCall(host).has_value() || tickHookPlace(process).has_value();
}

}  // namespace wardrift
