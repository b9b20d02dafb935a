// The HostGame of the plug-in: the host's routines, fields and tables at
// their fixed addresses, in this very process. Windows on x86 only.
#pragma once

#include "host/host_game.h"

namespace wardrift {

HostGame& realHost();

// Takes the host executable's path from the system, once, at start-up:
// GetModuleFileNameW waits for the loader lock, which start-up holds anyway
// and a game thread must never wait for. Every later executablePath() gives
// this copy.
void rememberExecutablePath() noexcept;

}  // namespace wardrift
