// The host build, told by the 32-bit value at the build signature address.
#pragma once

#include <cstdint>

#include "host/host_addresses.h"

namespace wardrift {

enum class HostBuild { kUnknown, k1001, k1002 };

inline HostBuild identifyBuild(std::uint32_t signature) {
  if (signature == host::kBuild1001Signature) return HostBuild::k1001;
  if (signature == host::kBuild1002Signature) return HostBuild::k1002;
  return HostBuild::kUnknown;
}

// The builds on which the tick event installs its hook.
inline bool tickEventSupported(HostBuild build) {
  return build != HostBuild::kUnknown;
}

}  // namespace wardrift
