// The game as the simulated host lays it out: every address, offset and
// width it imitates, written here on their own and not taken from the
// plug-in's headers, so that a wrong address in either shows as a difference
// (tests/host/game_map_test.cpp compares the two).
#pragma once

#include <cstdint>

#include "host/host_types.h"

namespace wardrift::sim::game {

inline constexpr HostAddress kImageBase = 0x400000;

inline constexpr HostAddress kBuildSignatureAddress = 0x401000;
inline constexpr std::uint32_t kBuild1001Signature = 0x53EC8B55;
inline constexpr std::uint32_t kBuild1002Signature = 0x16197BE9;

inline constexpr HostAddress kFindPlayer = 0x56E210;
inline constexpr HostAddress kHashKey = 0x53CF30;
inline constexpr HostAddress kSetClothingSlot = 0x5A8050;
inline constexpr HostAddress kRebuildPlayer = 0x5A82C0;
inline constexpr HostAddress kWatchedRoutine = 0x5D3E40;

inline constexpr HostAddress kScanRegion = 0x5D17B0;
inline constexpr std::uint32_t kScanRegionSize = 4096;
inline constexpr HostAddress kTickSite = 0x53E981;

inline constexpr std::uint32_t kKindIndexOffset = 0x22;
inline constexpr std::uint32_t kKindIndexBytes = 2;
inline constexpr std::uint32_t kPlayerDataOffset = 0x480;
inline constexpr std::uint32_t kClothingDescOffset = 4;

inline constexpr HostAddress kItemCount = 0xA9A310;
inline constexpr HostAddress kItemKeys = 0xA97D90;
inline constexpr HostAddress kItemFlags = 0xA972A0;
inline constexpr std::uint32_t kItemTableSize = 560;

}  // namespace wardrift::sim::game
