// The plug-in's own start-up checks, run on the game's code as it stands.
#pragma once

#include "host/host_game.h"
#include "tools/doctor/findings.h"

namespace wardrift::doctor {

// The build signature, the scan for the watched call and the tick site, read
// through `host` exactly as the plug-in and its kits read them.
ImageFindings examineImage(HostGame& host);

}  // namespace wardrift::doctor
