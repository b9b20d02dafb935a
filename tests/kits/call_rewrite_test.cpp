#include "kits/call_rewrite.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <optional>

#include "kits/x86_code.h"

namespace wardrift {
namespace {

constexpr HostAddress kLine = 0x5D2000;  // a cache line's first byte
constexpr HostAddress kOldTarget = 0x00401000;
constexpr HostAddress kNewTarget = 0x6FFFF000;  // a displacement that differs in every byte

// What a thread that reaches the site executes, from the bytes there now.
enum class Seen { kOldCall, kParked, kNewCall, kTorn };

struct Code {
  std::array<std::uint8_t, 128> bytes{};

  std::uint8_t* at(HostAddress address) { return bytes.data() + (address - kLine); }

  Seen seenAt(HostAddress site) {
    if (std::memcmp(at(site), kSelfJump, sizeof kSelfJump) == 0) return Seen::kParked;
    std::optional<std::uint32_t> target = relativeCallTarget(site, at(site));
    if (target == kOldTarget) return Seen::kOldCall;
    if (target == kNewTarget) return Seen::kNewCall;
    return Seen::kTorn;
  }
};

// Every placement of the call's first byte in a cache line: what matters is
// where the bytes fall in their aligned 8.
TEST(CallRewritePlan, AtEveryPlacementEachStoreLeavesTheOldCallAParkedSiteOrTheNewCall) {
  for (HostAddress offset = 0; offset < 64; ++offset) {
    SCOPED_TRACE(offset);
    HostAddress site = kLine + offset;
    Code code;
    RelativeCall old = relativeCallTo(site, kOldTarget);
    std::memcpy(code.at(site), &old, sizeof old);

    RelativeCall wanted = relativeCallTo(site, kNewTarget);
    CallRewrite plan = planCallRewrite(site, wanted.displacement);
    bool crosses = (site + 1) % 8 > 4;
    EXPECT_EQ(plan.count, crosses ? 3u : 1u);
    bool parked = false;
    for (const CodeStore& store : plan) {
      // A plain store only while the site is parked, and never of its first
      // two bytes, the ones a parked thread executes.
      if (store.atomic) {
        EXPECT_LE(store.address % 8 + store.size, 8u);
      } else {
        EXPECT_TRUE(parked);
        EXPECT_GE(store.address, site + sizeof kSelfJump);
      }
      EXPECT_GE(store.address, site);
      EXPECT_LE(store.address + store.size, site + sizeof(RelativeCall));
      std::memcpy(code.at(store.address), store.bytes.data(), store.size);
      Seen seen = code.seenAt(site);
      EXPECT_NE(seen, Seen::kTorn);
      parked = seen == Seen::kParked;
    }
    EXPECT_EQ(code.seenAt(site), Seen::kNewCall);
    EXPECT_EQ(std::memcmp(code.at(site), &wanted, sizeof wanted), 0);
  }
}

}  // namespace
}  // namespace wardrift
