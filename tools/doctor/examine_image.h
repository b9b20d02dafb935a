// The plug-in's own start-up checks, run on the game's code as it stands.
#pragma once

#include <array>
#include <cstdint>

#include "host/host_game.h"
#include "kits/host_build.h"
#include "tools/doctor/findings.h"
#include "tools/doctor/named_values.h"

namespace wardrift::doctor {

// The builds as both reports name them.
inline constexpr std::array<Named<HostBuild>, 3> kBuildNames = {{
    {HostBuild::k1001, "1001"},
    {HostBuild::k1002, "1002"},
    {HostBuild::kUnknown, "unknown"},
}};

// The 32-bit value at the build signature address.
std::uint32_t buildSignature(HostGame& host);

// The build signature, the scan for the watched call and the tick site, read
// through `host` exactly as the plug-in and its kits read them.
ImageFindings examineImage(HostGame& host);

}  // namespace wardrift::doctor
