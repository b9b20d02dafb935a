// One pass of the tick event as its x86 entry makes it, in C++, for tests
// and benchmarks on any platform: the before-handlers in order, the host's
// routine, the after-handlers in order, and the routine's result.
#pragma once

#include <cstdint>

#include "kits/tick_event.h"

namespace wardrift {

template <class CallRoutine>
std::uint32_t runTickPass(const TickPass& pass, CallRoutine&& callRoutine) {
  for (const TickHandler* handler = pass.before.data(); *handler != nullptr; ++handler) {
    (*handler)();
  }
  std::uint32_t result = callRoutine(pass.hostRoutine);
  for (const TickHandler* handler = pass.after.data(); *handler != nullptr; ++handler) {
    (*handler)();
  }
  return result;
}

}  // namespace wardrift
