/*
 * Drives the tick handler against a substitute host and checks on which tick a countdown ends in a
 * re-dress. A watched call is imitated by storing kRedressTicks in the global RedressCountdown;
 * each tick then passes through onTick into countReadyTick, and the calls the host recorded show
 * what happened. The countdown outlives a test, so it has to be put back to -1 between tests.
 */
#include "plugin/redress_trigger.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "plugin/redress_countdown.h"
#include "support/default_dressing.h"
#include "support/fixed_seed.h"
#include "support/substitute_host.h"

namespace wardrift {
namespace {

using Routine = HostCall::Routine;

class RedressTrigger : public testing::Test {
 protected:
  void SetUp() override {
    RedressCountdown = -1;
    current = this;
  }
  void TearDown() override {
    RedressCountdown = -1;
    current = nullptr;
  }

  // The tick handler as the plug-in registers it, bound to this test's host.
  static void countingTick() noexcept { countReadyTick(current->host, current->random); }
  void tick(int times = 1) {
    for (int i = 0; i < times; ++i) onTick<&countingTick>();
  }
  // What onWatchedRoutine does once WatchedRoutine has returned.
  static void watchedCall() { RedressCountdown = kRedressTicks; }

  int redresses() const {
    int count = 0;
    // The comparison adds 0 or 1. A dressing ends in a single rebuild, so rebuilds stand for
    // re-dresses.
    for (const HostCall& call : host.calls) count += call.routine == Routine::kRebuildPlayer;
    return count;
  }

  // onTick takes its handler as a template argument, which cannot carry a captured object, so the
  // handler reaches the running fixture through this pointer.
  static inline RedressTrigger* current = nullptr;
  SubstituteHost host;
  OutfitRandom random{&fixedSeed<2026>};
};

TEST_F(RedressTrigger, TicksBeforeAnyWatchedCallCallNoHostRoutine) {
  // 200 is well past a full count of 90, and a count of -1 must neither move nor fire.
  tick(200);
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(RedressCountdown, -1);
}

TEST_F(RedressTrigger, ReDressesOnceOnThe90thReadyTickAndThenIdles) {
  watchedCall();
  tick(89);
  EXPECT_EQ(redresses(), 0);
  EXPECT_EQ(RedressCountdown, 1);
  tick();
  EXPECT_EQ(redresses(), 1);
  EXPECT_EQ(RedressCountdown, 0);
  // With the log emptied, the last check sees only ticks made at count 0, which must not even look
  // for the player.
  host.calls.clear();
  tick(100);
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(RedressTrigger, AWatchedCallAfter89ReadyTicksRestartsTheCountAt90) {
  watchedCall();
  tick(89);
  // The count goes 90 to 1, back to 90, and to 1 again, so 178 ticks pass without a re-dress and
  // the 179th brings it.
  watchedCall();
  tick(89);
  EXPECT_EQ(redresses(), 0);
  tick();
  EXPECT_EQ(redresses(), 1);
}

struct NotReadyCase {
  const char* name;
  std::function<void(SubstituteHost&)> spoil;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class NotReadyTick : public RedressTrigger, public testing::WithParamInterface<NotReadyCase> {};

TEST_P(NotReadyTick, IsSkippedWithoutResettingTheCount) {
  watchedCall();
  tick(50);
  GetParam().spoil(host);
  tick(30);
  // 90 less the 50 ready ticks; the 30 spoilt ones take nothing off.
  EXPECT_EQ(RedressCountdown, 40);
  // Assigning a fresh host undoes whichever spoiling the case did, and the handler sees it because
  // it reaches the same member. From 40, 39 ticks leave 1 and the next one fires.
  host = SubstituteHost{};
  tick(39);
  EXPECT_EQ(redresses(), 0);
  tick();
  EXPECT_EQ(redresses(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotReadyTick,
    testing::Values(
        NotReadyCase{"NoPlayer", [](SubstituteHost& h) { h.playerPresent = false; }},
        NotReadyCase{"KindIndexNotZero", [](SubstituteHost& h) { h.playerKindIndex = 1; }},
        // 16 bits: a test of the low byte alone would take it for 0.
        NotReadyCase{"KindIndex256", [](SubstituteHost& h) { h.playerKindIndex = 0x100; }},
        NotReadyCase{"NoPlayerData", [](SubstituteHost& h) { h.playerDataPointer = 0; }}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(RedressTrigger, ANotReadyTickAsksOnlyFindPlayerAndReadsNoFieldOfANullPlayer) {
  watchedCall();
  host.playerPresent = false;
  tick();
  EXPECT_EQ(host.calls, std::vector<HostCall>{SubstituteHost::findPlayerCall()});
  EXPECT_EQ(host.fieldReadsOfNull, 0);
}

TEST_F(RedressTrigger, ReadsThePlayerDataOnlyOfAPlayerOfKindZero) {
  watchedCall();
  host.playerKindIndex = 2;
  tick();
  EXPECT_EQ(host.playerDataReads, 0);
  host.playerKindIndex = 0;
  tick();
  // The count is only at 89 here, so the read belongs to the readiness test and not to a re-dress.
  EXPECT_GE(host.playerDataReads, 1);
}

// A host whose RebuildPlayer runs a watched call, as another host thread
// could while the re-dress runs.
class ArmingHost : public SubstituteHost {
 public:
  // The base records the call first; the new count is then stored while the tick that caused the
  // rebuild is still running.
  void rebuildPlayer(HostAddress player, std::uint32_t zero) override {
    SubstituteHost::rebuildPlayer(player, zero);
    RedressCountdown = kRedressTicks;
  }
};

ArmingHost armingHost;
OutfitRandom armingRandom(&fixedSeed<11>);
void countingTickOnArmingHost() noexcept {
  countReadyTick(armingHost, armingRandom);
}

TEST(RedressTriggerDuringARedress, AWatchedCallArmsANewCountOf90) {
  RedressCountdown = 1;
  onTick<&countingTickOnArmingHost>();
  EXPECT_EQ(RedressCountdown, kRedressTicks);  // stored as 0 before the re-dress, not after
  // The new count runs down and re-dresses on its own 90th ready tick.
  for (int i = 0; i < 90; ++i) onTick<&countingTickOnArmingHost>();
  // The log was not cleared, so the total takes in the first rebuild as well as the one 90 ticks
  // later.
  int rebuilds = 0;
  for (const HostCall& call : armingHost.calls) rebuilds += call.routine == Routine::kRebuildPlayer;
  EXPECT_EQ(rebuilds, 2);
  // The second rebuild armed the count again, and a plain TEST has no TearDown to reset it.
  RedressCountdown = -1;
}

TEST_F(RedressTrigger, WithoutAShopFileAReDressSetsTheDefaultsInTableOrderAndRebuilds) {
  RedressCountdown = 1;
  tick();
  std::vector<HostCall> expected{SubstituteHost::findPlayerCall(),   // the readiness test
                                 SubstituteHost::findPlayerCall()};  // the re-dress
  for (const HostCall& call : testing_support::defaultDressingCalls()) expected.push_back(call);
  EXPECT_EQ(host.calls, expected);
}

}  // namespace
}  // namespace wardrift
