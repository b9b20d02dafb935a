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

// Whether startUp would write into the host's code at all: a watched call in
// the scan region, or a place for the tick hook. Neither in a program that
// is not the game, which then must be left exactly as it was.
bool startUpWouldWrite(HostGame& host, HostProcess& process) noexcept;

}  // namespace wardrift
