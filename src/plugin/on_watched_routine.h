// The routine written into the host's watched call in place of WatchedRoutine
// (machine code: on_watched_routine_x86.cpp).
#pragma once

extern "C" void onWatchedRoutine();
