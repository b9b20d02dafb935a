// The kits bound to the real host process: 32-bit Windows on x86 only.
#pragma once

#include <cstdint>

#include "kits/host_process.h"
#include "kits/tick_event.h"

namespace wardrift {

// The host process this library was loaded into (host_process_windows.cpp).
RunningProcess& hostProcess();

// The library's one tick event; its destruction at library teardown puts
// the tick site's bytes back (host_process_windows.cpp).
TickEvent& tickEvent();

// What the hooked tick call runs, and the machine code it reaches
// (tick_entry_x86.cpp).
extern TickPass hookedTickPass;
HostAddress tickEntryAddress();

}  // namespace wardrift
