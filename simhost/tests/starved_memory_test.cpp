// The plug-in when the C runtime's allocator fails for real: after the load,
// every request above 200 bytes that the plug-in makes of msvcrt.dll fails,
// and the shop file beside this program needs a picks list larger than that.
// A watched call and 90 ready ticks then set no slot and rebuild nothing,
// and the host's tick runs on; also when another module has loaded the
// mingw runtime DLL first.
#include <windows.h>

#include "simhost/tests/plugin_fixture.h"
#include "simhost/tests/starved_allocator.h"

namespace wardrift::sim {
namespace {

using Routine = HostCall::Routine;

class StarvedPlugin : public PluginInHost, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    if (GetParam() != nullptr) {
      ASSERT_NE(LoadLibraryA((programFolder() + GetParam()).c_str()), nullptr);
    }
    load();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(starveAllocations(plugin_, 200));
  }
  void TearDown() override { endStarvation(); }
};

TEST_P(StarvedPlugin, AWatchedCallSetsNoSlotAndTheTickRunsOn) {
  watchedCall();
  ticks(90);
  // The allocations went through the replaced imports, and some failed.
  EXPECT_GT(starvedRequests().refused, 0);
  EXPECT_EQ(count(Routine::kSetClothingSlot), 0);
  EXPECT_EQ(redresses(), 0);
  EXPECT_EQ(simState().hostTicks, 90u);
  ticks(10);
  EXPECT_EQ(simState().hostTicks, 100u);

  // With memory again, the next count re-dresses.
  endStarvation();
  watchedCall();
  ticks(90);
  EXPECT_EQ(count(Routine::kSetClothingSlot), 8);
  EXPECT_EQ(redresses(), 1);
}

INSTANTIATE_TEST_SUITE_P(Starved, StarvedPlugin, testing::Values(nullptr, "libgcc_s_dw2-1.dll"),
                         [](const auto& c) {
                           return c.param == nullptr ? "Alone" : "AfterTheMingwRuntimeDll";
                         });

}  // namespace
}  // namespace wardrift::sim
