// Another plug-in hooked the tick site before Wardrift, so Wardrift's tick
// hook chains through that plug-in's entry; the other plug-in is unloaded
// while the game goes on, the careful way and the plain way
// (tick_hooker.h), or its passes run while another module's start-up holds
// the loader lock.
#include <windows.h>

#include <chrono>
#include <string>

#include "simhost/tests/loader_lock_held.h"
#include "simhost/tests/plugin_fixture.h"
#include "simhost/tests/tick_hooker.h"

namespace wardrift::sim {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kHookerName[] = "tick_hooker.dll";

template <typename Function>
Function exported(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

class ChainedTick : public PluginInHost {
 protected:
  // The other plug-in loaded and hooked, then Wardrift.
  void loadAfterTheOtherPlugIn(TickUnhooking unhooking) {
    load({}, [&] {
      hooker_ = LoadLibraryA((programFolder() + kHookerName).c_str());
      ASSERT_NE(hooker_, nullptr) << GetLastError();
      auto hook = exported<HookTickSite>(hooker_, kHookTickSite);
      hookedPasses_ = exported<HookedPasses>(hooker_, kHookedPasses);
      ASSERT_TRUE(hook != nullptr && hookedPasses_ != nullptr);
      hook(placed(game::kTickSite), unhooking);
    });
  }

  // A re-dress: the watched call, then 90 ticks.
  void reDress() {
    watchedCall();
    ticks(90);
  }

  HMODULE hooker_ = nullptr;
  HookedPasses hookedPasses_ = nullptr;
};

class OtherPlugInUnloaded : public ChainedTick,
                            public testing::WithParamInterface<TickUnhooking> {};

TEST_P(OtherPlugInUnloaded, StaysLoadedAndEveryTickStillRunsItsEntryTheHostsRoutineAndOurs) {
  loadAfterTheOtherPlugIn(GetParam());
  HostAddress site = placed(game::kTickSite);
  ASSERT_TRUE(insideModule(plugin_, callTargetAt(site)));
  reDress();
  EXPECT_EQ(redresses(), 1);
  EXPECT_EQ(hookedPasses_(), 90u);

  // Without it kept loaded, the careful way leaves our hook calling its
  // freed code, and the plain way puts its bytes over our hook.
  ASSERT_TRUE(FreeLibrary(hooker_));
  ASSERT_EQ(GetModuleHandleA(kHookerName), hooker_);
  reDress();
  EXPECT_EQ(redresses(), 2);
  EXPECT_EQ(hookedPasses_(), 180u);
  EXPECT_EQ(simState().hostTicks, 180u);
  EXPECT_TRUE(insideModule(plugin_, callTargetAt(site)));
}

INSTANTIATE_TEST_SUITE_P(Ways, OtherPlugInUnloaded,
                         testing::Values(TickUnhooking::kCareful, TickUnhooking::kPlain),
                         [](const auto& c) {
                           return c.param == TickUnhooking::kCareful ? "Carefully" : "Plainly";
                         });

// The module is kept at start-up: no pass waits for the loader lock, with
// another module's entry on the way to the host's routine.
TEST_F(ChainedTick, AReDressThroughTheOtherPlugInWhileTheLoaderLockIsHeldDoesNotWaitForIt) {
  loadAfterTheOtherPlugIn(TickUnhooking::kCareful);
  Clock::duration took;
  bool heldThroughout;
  {
    LoaderLockHeldElsewhere lock;
    ASSERT_TRUE(lock.held());
    Clock::time_point start = Clock::now();
    reDress();
    took = Clock::now() - start;
    heldThroughout = lock.held();
  }
  EXPECT_TRUE(heldThroughout);
  EXPECT_EQ(redresses(), 1);
  EXPECT_EQ(hookedPasses_(), 90u);
  EXPECT_LT(took, std::chrono::seconds(5))
      << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
}

}  // namespace
}  // namespace wardrift::sim
