// The plug-in in situations of a real game process: unloaded by its loader,
// loaded twice, and the host's registers on the hooked tick call.
#include <windows.h>

#include <string>

#include "simhost/tests/plugin_fixture.h"

namespace wardrift::sim {
namespace {

using Routine = HostCall::Routine;

TEST_F(PluginInHost, AfterFreeLibraryAWatchedCallAnd90TicksStillReDress) {
  load();
  // The redirected call leads into the library: it stays until the process
  // ends, however often its loader lets it go.
  for (int i = 0; i < 5; ++i) FreeLibrary(plugin_);
  ASSERT_EQ(GetModuleHandleA("wardrift.asi"), plugin_);
  EXPECT_NE(readBytes(placed(game::kTickSite), 5), bytesBefore(placed(game::kTickSite), 5));
  watchedCall();
  ticks(90);
  EXPECT_EQ(redresses(), 1);
  EXPECT_EQ(simState().hostTicks, 90u);
}

// A second copy of the plug-in, as a player who also put it in `scripts`
// would have it, under its own name or another.
class TwoCopies : public PluginInHost, public testing::WithParamInterface<const char*> {
 protected:
  void loadBoth(ScanLayout scan) {
    HostLayout layout;
    layout.scan = scan;
    load(layout);
    second_ = LoadLibraryA((programFolder() + GetParam()).c_str());
    ASSERT_NE(second_, nullptr);
    ASSERT_NE(second_, plugin_);
  }
  HMODULE second_ = nullptr;
};

TEST_P(TwoCopies, OnlyTheFirstActsAndEachCountReDressesOnce) {
  loadBoth(ScanLayout::kOneCall);
  // Only the first copy's writes: the redirect and the tick hook lead into it.
  HostAddress redirect = expectedRedirect(ScanLayout::kOneCall);
  for (HostAddress at : changedBytes()) {
    bool displacement = (at > redirect && at < redirect + 5) ||
                        (at > placed(game::kTickSite) && at < placed(game::kTickSite) + 5);
    EXPECT_TRUE(displacement) << std::hex << at;
  }
  EXPECT_TRUE(insideModule(plugin_, callTargetAt(redirect)));
  EXPECT_TRUE(insideModule(plugin_, callTargetAt(placed(game::kTickSite))));
  watchedCall();
  ticks(90);
  EXPECT_EQ(count(Routine::kSetClothingSlot), 8);
  EXPECT_EQ(redresses(), 1);
}

TEST_P(TwoCopies, WithTwoCallsInTheScanRegionTheSecondStillCallsTheWatchedRoutine) {
  loadBoth(ScanLayout::kTwoCalls);
  HostAddress second = untouchedCall(ScanLayout::kTwoCalls);
  EXPECT_EQ(readBytes(second, 5), bytesBefore(second, 5));
  EXPECT_EQ(callTargetAt(second), placed(game::kWatchedRoutine));
  // Both calls run, then the ticks: one arming, one re-dress.
  callHostCode(watchedCallSite(ScanLayout::kTwoCalls), {});
  callHostCode(second, {});
  ticks(90);
  EXPECT_EQ(watchedRoutine().runs, 2u);
  EXPECT_EQ(count(Routine::kSetClothingSlot), 8);
  EXPECT_EQ(redresses(), 1);
  ticks(90);
  EXPECT_EQ(redresses(), 1);
}

INSTANTIATE_TEST_SUITE_P(Copies, TwoCopies,
                         testing::Values("scripts\\wardrift.asi", "plugins\\Outfits.asi"),
                         [](const auto& c) {
                           return std::string(c.param).find("scripts") == 0 ? "SameNameInScripts"
                                                                            : "OtherNameInPlugins";
                         });

TEST_F(PluginInHost, TheHostsTickRoutineGetsEcxAndEdxAsTheHostSetThem) {
  load();
  Registers in{0, 0x22222222, 0x0C0C0C0C, 0x0D0D0D0D, 0x55555555, 0x66666666, 0x77777777};
  HostCallResult result = callHostCode(placed(game::kTickSite), in);
  EXPECT_EQ(simState().hostTicks, 1u);
  EXPECT_EQ(simState().tickEcx, in.ecx);
  EXPECT_EQ(simState().tickEdx, in.edx);
  EXPECT_EQ(result.registers.eax, kHostTickResultBase + 1);
}

}  // namespace
}  // namespace wardrift::sim
