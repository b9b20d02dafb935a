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
// Before the first write it asks `mayWrite` (the plug-in pins itself there).
// With nothing to write at all, neither a watched call nor a place for the
// tick hook (a program that is not the game), or when `mayWrite` says no, it
// writes and registers nothing and answers false.
bool startUp(HostGame& host, HostProcess& process, TickEvent& tickEvent,
             HostAddress onWatchedRoutine, TickHandler onTick, bool (*mayWrite)()) noexcept;

}  // namespace wardrift
