// The kits bound to the real host process: 32-bit Windows on x86 only.
#pragma once

#include <cstdint>

#include "kits/host_process.h"
#include "kits/tick_event.h"

namespace wardrift {

// The host process this library was loaded into (os_windows.cpp).
HostProcess& hostProcess();

// The library's one tick event, made at its first use; its destruction at
// library teardown puts the tick site's bytes back (os_windows.cpp).
TickEvent& tickEvent();

// The code the hooked tick call reaches: runs tickEvent() (arch_x86.cpp).
HostAddress tickEntryAddress();

// Calls a host routine of no arguments with a 32-bit result (arch_x86.cpp).
std::uint32_t callRoutineAt(HostAddress address);

}  // namespace wardrift
