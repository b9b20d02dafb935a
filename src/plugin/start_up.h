// The plug-in's start-up, run once by its global object while the library
// loads: the redirect of the watched call, then the tick handler.
#pragma once

#include "host/host_game.h"
#include "kits/host_process.h"
#include "kits/tick_event.h"

namespace wardrift {

// 1. Scans for the watched call and, on a match, makes it call
//    `onWatchedRoutine`. 2. Adds `onTick` at the end of the tick event's
//    after list, whether or not step 1 found its call.
void startUp(HostGame& host, HostProcess& process, TickEvent& tickEvent,
             HostAddress onWatchedRoutine, TickHandler onTick) noexcept;

}  // namespace wardrift
