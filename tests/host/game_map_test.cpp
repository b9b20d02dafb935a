// The plug-in's host addresses against the simulated host's own map of the
// game, entry by entry: both are written from the game's facts apart, so a
// wrong value in either fails here instead of moving plug-in and test host
// together.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

#include "host/host_addresses.h"
#include "host/host_game.h"
#include "simhost/game_map.h"

namespace wardrift {
namespace {

namespace game = sim::game;

// Holds one value as each side states it. Both are 32 bits wide, and the braces that build a row
// make a constant that doesn't fit a compile error instead of a silent truncation.
struct Fact {
  const char* name;
  std::uint32_t plugin;
  std::uint32_t simulated;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Fact's namespace;
// without it a failing row would be printed as raw bytes.
void PrintTo(const Fact& fact, std::ostream* out) {
  *out << fact.name;
}

class GameMap : public testing::TestWithParam<Fact> {};

TEST_P(GameMap, ThePlugInAndTheSimulatedHostAgreeOn) {
  // EXPECT_EQ prints its operands in decimal, 0x5D2000 as 6103040, so the message repeats them.
  // std::hex stays set on the stream and covers both values.
  EXPECT_EQ(GetParam().plugin, GetParam().simulated)
      << std::hex << GetParam().plugin << " against " << GetParam().simulated;
}

// The width comes from kindIndex's own return type, so changing that type alone makes the
// KindIndexBytes row fail. sizeof doesn't evaluate its operand: no HostGame is needed and nothing
// is called.
constexpr std::uint32_t kKindIndexBytes = sizeof(decltype(std::declval<HostGame&>().kindIndex(0)));

// A constant is compared only if it has a row here. The names become part of the test names, so
// they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Facts, GameMap,
    testing::Values(
        Fact{"ImageBase", host::kImageBase, game::kImageBase},
        Fact{"BuildSignatureAddress", host::kBuildSignatureAddress, game::kBuildSignatureAddress},
        Fact{"Build1001Signature", host::kBuild1001Signature, game::kBuild1001Signature},
        Fact{"Build1002Signature", host::kBuild1002Signature, game::kBuild1002Signature},
        Fact{"FindPlayer", host::kFindPlayer, game::kFindPlayer},
        Fact{"HashKey", host::kHashKey, game::kHashKey},
        Fact{"SetClothingSlot", host::kSetClothingSlot, game::kSetClothingSlot},
        Fact{"RebuildPlayer", host::kRebuildPlayer, game::kRebuildPlayer},
        Fact{"WatchedRoutine", host::kWatchedRoutine, game::kWatchedRoutine},
        Fact{"ScanRegion", host::kScanRegion, game::kScanRegion},
        Fact{"ScanRegionSize", host::kScanRegionSize, game::kScanRegionSize},
        Fact{"TickSite", host::kTickSite, game::kTickSite},
        Fact{"KindIndexOffset", host::kKindIndexOffset, game::kKindIndexOffset},
        Fact{"KindIndexBytes", kKindIndexBytes, game::kKindIndexBytes},
        Fact{"PlayerDataOffset", host::kPlayerDataOffset, game::kPlayerDataOffset},
        Fact{"ClothingDescOffset", host::kClothingDescOffset, game::kClothingDescOffset},
        Fact{"ItemCount", host::kItemCount, game::kItemCount},
        Fact{"ItemKeys", host::kItemKeys, game::kItemKeys},
        Fact{"ItemFlags", host::kItemFlags, game::kItemFlags},
        Fact{"ItemTableSize", host::kItemTableSize, game::kItemTableSize}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace wardrift
