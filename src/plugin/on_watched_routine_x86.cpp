// onWatchedRoutine: what the redirected host call reaches. It calls
// WatchedRoutine with ECX as the host left it (the stack one return address
// deeper: WatchedRoutine takes no stack arguments), then arms the countdown,
// and returns with every register as WatchedRoutine left it.
#include <cstdint>

#include "host/host_addresses.h"
#include "plugin/on_watched_routine.h"
#include "plugin/redress_countdown.h"

namespace {

// Called through memory, so that not even EAX is touched on the way in.
constinit const std::uint32_t watchedRoutine = wardrift::host::kWatchedRoutine;

}  // namespace

// The operands are a memory word and an immediate: they need no register and
// no stack frame, so the naked function stays exactly these instructions. A
// store of an immediate changes neither a register nor the flags. GCC does
// not promise extended asm in a naked function (only basic asm);
// EntryAlignment.TheRedirectedCallPassesEcxAndReturnsEveryRegisterAsWatchedRoutineLeftIt
// (simhost/tests/plugin_in_host_test.cpp) pins the code it makes.
extern "C" __attribute__((naked)) void onWatchedRoutine() {
  asm("call *%[routine]\n\t"
      "movl %[ticks], %[countdown]\n\t"
      "ret"
      :
      : [routine] "m"(watchedRoutine), [ticks] "i"(wardrift::kRedressTicks),
        [countdown] "m"(wardrift::RedressCountdown));
}
