// The simulated host linked at another base than the game's: its build
// signature and tick site lie at their addresses plus the difference, while
// the fixed scan region and the game's routines lie outside its image. The
// kits follow the difference; the scan and the host binding do not.
#include "simhost/tests/plugin_fixture.h"

namespace wardrift::sim {
namespace {

TEST_F(PluginInHost, AtAnotherBaseHooksTheShiftedTickSiteAndArmsNothing) {
  ASSERT_NE(kLoadDifference, 0u);
  load();
  HostAddress tickSite = placed(game::kTickSite);
  EXPECT_TRUE(insideModule(plugin_, callTargetAt(tickSite)));
  for (HostAddress at : changedBytes()) {
    EXPECT_TRUE(at > tickSite && at < tickSite + 5) << std::hex << at;
  }
  // The watched call where the game's would be, shifted, is not the one the
  // scan looks for: it still calls WatchedRoutine and arms nothing.
  EXPECT_EQ(callTargetAt(watchedCallSite(ScanLayout::kOneCall)), placed(game::kWatchedRoutine));
  watchedCall();
  ticks(200);
  EXPECT_EQ(watchedRoutine().runs, 1u);
  EXPECT_EQ(simState().hostTicks, 200u);  // every pass runs the host's routine
  EXPECT_TRUE(simState().calls.empty());  // and no routine at a fixed address
}

}  // namespace
}  // namespace wardrift::sim
