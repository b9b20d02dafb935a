// The plug-in's start-up, run once by its global object while the library
// loads: the redirect of the watched call, then the tick handler.
#pragma once

#include "host/host_game.h"
#include "kits/host_process.h"
#include "kits/tick_event.h"

namespace wardrift {

struct StartUpKits {
  HostProcess& process;       // the call writer's
  TickEvent& (*tickEvent)();  // the event, made at its first use
};

// 1. Scans for the watched call and, on a match, makes it call
//    `onWatchedRoutine`. 2. Adds `onTick` at the end of the tick event's
//    after list, whether or not step 1 found its call. Nothing escapes.
void startUp(HostGame& host, const StartUpKits& kits, HostAddress onWatchedRoutine,
             void (*onTick)()) noexcept;

}  // namespace wardrift
