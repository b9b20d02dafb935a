#include "plugin/watched_call_scan.h"

#include <array>

#include "host/host_addresses.h"
#include "kits/x86_code.h"

namespace wardrift {

std::optional<HostAddress> findWatchedCall(HostGame& host) {
  // The last candidate starts at the region's last byte, so its displacement
  // lies in the four bytes after the region.
  std::array<std::uint8_t, host::kScanRegionSize + 4> bytes;
  // Not the game's memory (another program, another layout): no scan.
  if (!host.readCode(host::kScanRegion, bytes.data(), bytes.size())) return std::nullopt;
  for (std::uint32_t k = 0; k < host::kScanRegionSize; ++k) {
    HostAddress start = host::kScanRegion + k;
    auto target = relativeCallTarget(start, &bytes[k]);
    if (target && *target == host::kWatchedRoutine) return start;
  }
  return std::nullopt;
}

}  // namespace wardrift
