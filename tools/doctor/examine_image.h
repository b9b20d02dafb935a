// The plug-in's own start-up checks, run on the game's code as it stands.
#pragma once

#include <cstdint>

#include "host/host_game.h"
#include "tools/doctor/findings.h"

namespace wardrift::doctor {

// The 32-bit value at the build signature address.
std::uint32_t buildSignature(HostGame& host);

// The build signature, the scan for the watched call and the tick site, read
// through `host` exactly as the plug-in and its kits read them.
ImageFindings examineImage(HostGame& host);

}  // namespace wardrift::doctor
