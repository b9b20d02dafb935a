// Every fixed address, offset and value of the host executable that Wardrift
// uses. Nothing else in the plug-in spells out a host address; the simulated
// host keeps a map of its own on purpose (simhost/game_map.h), which a test
// compares with this one.
#pragma once

#include <cstdint>

namespace wardrift::host {

// The host executable's preferred load address; the fixed addresses below
// assume it.
inline constexpr std::uint32_t kImageBase = 0x400000;

// Build signature: the 32-bit value at this address tells the host build.
inline constexpr std::uint32_t kBuildSignatureAddress = 0x401000;
inline constexpr std::uint32_t kBuild1001Signature = 0x53EC8B55;
inline constexpr std::uint32_t kBuild1002Signature = 0x16197BE9;

// Routines.
inline constexpr std::uint32_t kHashKey = 0x53CF30;          // cdecl Key(const char*)
inline constexpr std::uint32_t kFindPlayer = 0x56E210;       // cdecl Player*(int32)
inline constexpr std::uint32_t kSetClothingSlot = 0x5A8050;  // thiscall(desc; item, part, slot)
inline constexpr std::uint32_t kRebuildPlayer = 0x5A82C0;    // cdecl (Player*, int32)
inline constexpr std::uint32_t kWatchedRoutine = 0x5D3E40;   // thiscall, no stack arguments

// Code sites.
inline constexpr std::uint32_t kScanRegion = 0x5D17B0;  // searched for the watched call
inline constexpr std::uint32_t kScanRegionSize = 4096;
inline constexpr std::uint32_t kTickSite = 0x53E981;  // 5-byte call hooked for the tick event

// Player object and its data block.
inline constexpr std::uint32_t kKindIndexOffset = 0x22;    // 16 bits
inline constexpr std::uint32_t kPlayerDataOffset = 0x480;  // pointer, may be null
inline constexpr std::uint32_t kClothingDescOffset = 4;    // in the player data block

// Item table, parallel by index.
inline constexpr std::uint32_t kItemCount = 0xA9A310;  // unsigned 32 bits
inline constexpr std::uint32_t kItemKeys = 0xA97D90;   // 560 keys of 32 bits
inline constexpr std::uint32_t kItemFlags = 0xA972A0;  // 560 bytes, nonzero = flagged
inline constexpr std::uint32_t kItemTableSize = 560;

}  // namespace wardrift::host
