// onWatchedRoutine: what the redirected host call reaches. It calls
// WatchedRoutine with ECX and the stack as the host left them, then arms the
// countdown, and returns with every register as WatchedRoutine left it.
#include <cstdint>

#include "host/host_addresses.h"
#include "plugin/on_watched_routine.h"
#include "plugin/redress_countdown.h"

// Called through memory, so that not even EAX is touched on the way in.
extern "C" __attribute__((used)) const std::uint32_t wardriftWatchedRoutine =
    wardrift::host::kWatchedRoutine;

static_assert(wardrift::kRedressTicks == 90, "the store below writes 90");

// A store of an immediate changes neither a register nor the flags.
extern "C" __attribute__((naked)) void onWatchedRoutine() {
  asm("call *_wardriftWatchedRoutine\n\t"
      "movl $90, _RedressCountdown\n\t"
      "ret");
}
