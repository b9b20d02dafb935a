// The plug-in DLL in the simulated host, each test in a fresh process.
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include "simhost/host_call.h"
#include "simhost/tests/outfit_draws.h"
#include "simhost/tests/plugin_fixture.h"

namespace wardrift::sim {
namespace {

using Routine = HostCall::Routine;

// Stands for a build the plug-in does not know: the tests below expect the watched call redirected
// on it, but the tick site left alone.
constexpr std::uint32_t kOtherBuild = 0x12345678;

// This helper and the next two change one field of a default HostLayout, so a case differs from
// the ordinary host in that one respect.
HostLayout onBuild(std::uint32_t signature) {
  HostLayout layout;
  layout.signature = signature;
  return layout;
}

HostLayout withScan(ScanLayout scan) {
  HostLayout layout;
  layout.scan = scan;
  return layout;
}

HostLayout withTickSite(TickSiteLayout tickSite) {
  HostLayout layout;
  layout.tickSite = tickSite;
  return layout;
}

// ---- What the load changes ----

struct BuildCase {
  const char* name;
  std::uint32_t signature;
  // When false, the tick site must still call the host's own routine after the load.
  bool hooksTheTick;
};

class LoadOnBuild : public PluginInHost, public testing::WithParamInterface<BuildCase> {};

// Compares the host's bytes with those before the load. A retargeted call keeps its opcode, so the
// bytes allowed to differ are the four of the displacement, at offsets 1 to 4 of each five-byte
// call; a changed opcode or neighbouring byte fails.
TEST_P(LoadOnBuild, ChangesOnlyTheWatchedCallAndOnSupportedBuildsTheTickSite) {
  load(onBuild(GetParam().signature));
  HostAddress redirect = expectedRedirect(ScanLayout::kOneCall);
  std::set<HostAddress> allowed;
  for (HostAddress a = redirect + 1; a < redirect + 5; ++a) allowed.insert(a);
  if (GetParam().hooksTheTick) {
    for (HostAddress a = placed(game::kTickSite) + 1; a < placed(game::kTickSite) + 5; ++a)
      allowed.insert(a);
  }
  std::vector<HostAddress> changed = changedBytes();
  // With no changed byte the loop over them would pass without checking anything.
  ASSERT_FALSE(changed.empty());
  // The code pages keep the protection they had.
  for (HostAddress page : {redirect, placed(game::kTickSite)}) {
    MEMORY_BASIC_INFORMATION info;
    ASSERT_NE(VirtualQuery(reinterpret_cast<void*>(page), &info, sizeof info), 0u);
    EXPECT_EQ(info.Protect, static_cast<DWORD>(PAGE_EXECUTE_READ)) << std::hex << page;
  }
  for (HostAddress a : changed) EXPECT_TRUE(allowed.count(a)) << std::hex << a;

  EXPECT_TRUE(insideModule(plugin_, callTargetAt(redirect)));
  if (GetParam().hooksTheTick) {
    EXPECT_TRUE(insideModule(plugin_, callTargetAt(placed(game::kTickSite))));
  } else {
    // The redirect of the watched call does not depend on the signature, but the tick hook does:
    // here the call must still reach the host's routine directly.
    EXPECT_EQ(callTargetAt(placed(game::kTickSite)), kHostTickRoutine);
  }
}

INSTANTIATE_TEST_SUITE_P(Builds, LoadOnBuild,
                         testing::Values(BuildCase{"Build1001", game::kBuild1001Signature, true},
                                         BuildCase{"Build1002", game::kBuild1002Signature, true},
                                         BuildCase{"OtherBuild", kOtherBuild, false}),
                         [](const auto& c) { return std::string(c.param.name); });

// The watched call is redirected on this build too, but without a hook on the tick site nothing
// counts the ticks, so no re-dress can follow.
TEST_F(PluginInHost, OnAnotherBuildAWatchedCallArmsACountThatNeverRunsDown) {
  load(onBuild(kOtherBuild));
  watchedCall();
  EXPECT_EQ(watchedRoutine().runs, 1u);
  // 300 ticks go well past the 90 that lead to a re-dress on a supported build. The result rises
  // by one each time, which shows that the host's routine ran once a tick.
  for (int i = 1; i <= 300; ++i) EXPECT_EQ(runTick(), kHostTickResultBase + i);
  EXPECT_TRUE(simState().calls.empty());
}

// The load must check that a call stands at the site before it rewrites a displacement; otherwise
// it would overwrite bytes of some other instruction.
TEST_F(PluginInHost, HooksNothingWhenTheTickSiteIsNotACall) {
  load(withTickSite(TickSiteLayout::kNotACall));
  EXPECT_EQ(readBytes(placed(game::kTickSite), 5), bytesBefore(placed(game::kTickSite), 5));
  watchedCall();
  ticks(200);
  EXPECT_TRUE(simState().calls.empty());
}

// ---- The scan ----

struct ScanCase {
  const char* name;
  ScanLayout layout;
  bool hostCallArms;  // whether the call the host runs was redirected
};

class Scan : public PluginInHost, public testing::WithParamInterface<ScanCase> {};

// Checks each layout twice: by where the calls lead after the load, and by what happens when the
// host runs its watched call and 90 ticks pass.
TEST_P(Scan, RedirectsOnlyTheFirstWatchedCallOfTheRegion) {
  ScanLayout layout = GetParam().layout;
  load(withScan(layout));
  HostAddress redirect = expectedRedirect(layout);
  if (redirect != 0) {
    EXPECT_TRUE(insideModule(plugin_, callTargetAt(redirect)));
  } else {
    // An expected redirect of 0 means that the region holds no call to redirect. The tick site may
    // still be hooked, so changes are allowed within its five bytes and nowhere else.
    std::vector<HostAddress> changed = changedBytes();
    for (HostAddress a : changed) EXPECT_GE(a, placed(game::kTickSite)) << std::hex << a;
    for (HostAddress a : changed) EXPECT_LT(a, placed(game::kTickSite) + 5) << std::hex << a;
  }
  // Zero here means that the layout has no second watched call to check.
  if (HostAddress untouched = untouchedCall(layout)) {
    EXPECT_EQ(callTargetAt(untouched), placed(game::kWatchedRoutine));
  }
  // The region also holds a call to a target of its own, 0x30 bytes further on. The scan must tell
  // it from a watched call by its target and leave it as it was.
  EXPECT_EQ(callTargetAt(placed(game::kScanRegion) + 0x10), placed(game::kScanRegion) + 0x40);

  watchedCall();
  // The watched routine runs exactly once, redirected or not: the plug-in passes the call on and
  // neither swallows nor repeats it.
  EXPECT_EQ(watchedRoutine().runs, 1u);
  ticks(90);
  // The count is armed only through the redirected call, so without a redirect the same 90 ticks
  // bring no re-dress.
  EXPECT_EQ(redresses(), GetParam().hostCallArms ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Scan,
    testing::Values(ScanCase{"OneCall", ScanLayout::kOneCall, true},
                    ScanCase{"TwoCalls", ScanLayout::kTwoCalls, true},
                    ScanCase{"CallAtTheLastByte", ScanLayout::kCallAtLastByte, true},
                    ScanCase{"CallInsideAnotherInstruction", ScanLayout::kCallInsideInstruction,
                             false},
                    ScanCase{"NoCall", ScanLayout::kNoCall, false},
                    ScanCase{"CallAcrossTwoPages", ScanLayout::kCallAcrossPages, true}),
    [](const auto& c) { return std::string(c.param.name); });

// Each page is checked on its own after the write: of the two protections,
// neither is the other's and one is not what a write leaves, so a page left
// writable or given the other's protection is seen.
struct AcrossPagesCase {
  const char* name;
  ScanLayout layout;
};

class AcrossPages : public PluginInHost, public testing::WithParamInterface<AcrossPagesCase> {};

TEST_P(AcrossPages, AWriteAcrossTwoPagesGivesEachPageBackItsOwnProtection) {
  auto protection = [](HostAddress at) {
    MEMORY_BASIC_INFORMATION info{};
    VirtualQuery(reinterpret_cast<void*>(at), &info, sizeof info);
    return info.Protect;
  };
  HostAddress call = watchedCallSite(GetParam().layout);
  // The call is five bytes long, so call + 4 is its last byte. If both ends lay on one page, the
  // case would not test a write across two.
  ASSERT_NE(pageStart(call), pageStart(call + 4));
  // Lays out the host and loads the plug-in in two steps instead of through load(), because the
  // protections must be read in between.
  layOutHost(withScan(GetParam().layout));
  DWORD first = protection(call), second = protection(call + 4);
  // With equal protections, a page given the other's protection could not be told from one given
  // back its own.
  ASSERT_NE(first, second);
  plugin_ = loadPlugin();
  ASSERT_NE(plugin_, nullptr);
  // Without a write across the boundary, unchanged protections would prove nothing.
  ASSERT_TRUE(insideModule(plugin_, callTargetAt(call)));
  EXPECT_EQ(protection(call), first);
  EXPECT_EQ(protection(call + 4), second);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, AcrossPages,
    testing::Values(AcrossPagesCase{"OntoAWritablePage", ScanLayout::kCallAcrossPages},
                    AcrossPagesCase{"OntoAReadOnlyPage", ScanLayout::kCallOntoAReadOnlyPage},
                    AcrossPagesCase{"FromAReadOnlyPage", ScanLayout::kCallFromAReadOnlyPage}),
    [](const auto& c) { return std::string(c.param.name); });

// ---- The redirected call and the tick entry, as the host calls them ----

class EntryAlignment : public PluginInHost, public testing::WithParamInterface<std::uint32_t> {};

// The parameter is esp modulo 16 at the host's call, since a 32-bit host need not keep its stack
// aligned to 16.
TEST_P(EntryAlignment, TheRedirectedCallPassesEcxAndReturnsEveryRegisterAsWatchedRoutineLeftIt) {
  load();
  // Seven different values, none of them among the inputs below, so a register that is lost,
  // swapped or restored from the wrong place shows up.
  watchedRoutine().leaves = {0xA0A0A0A0, 0xB1B1B1B1, 0xC2C2C2C2, 0xD3D3D3D3,
                             0xE4E4E4E4, 0xF5F5F5F5, 0x16161616};
  Registers in{0x11111111, 0x22222222, 0x0C0FFEE0, 0x44444444, 0x55555555, 0x66666666, 0x77777777};
  HostCallResult result = callHostCode(watchedCallSite(ScanLayout::kOneCall), in, GetParam());
  EXPECT_EQ(watchedRoutine().runs, 1u);
  EXPECT_EQ(watchedRoutine().ecxSeen, in.ecx);
  // The host's call and onWatchedRoutine's own call: two return addresses.
  EXPECT_EQ(watchedRoutine().espSeen, result.espEntry - 8);
  EXPECT_EQ(result.registers, watchedRoutine().leaves);
  EXPECT_TRUE(result.stackKept);
}

TEST_P(EntryAlignment, TicksReDressAndKeepTheHostRegistersStackAndTickResult) {
  load();
  // Arms the count; the 90 ticks below then include the one that re-dresses, which does the most
  // work between the host's call and its return.
  callHostCode(watchedCallSite(ScanLayout::kOneCall), {}, GetParam());
  Registers in{0, 0x22222222, 0, 0, 0x55555555, 0x66666666, 0x77777777};
  for (std::uint32_t i = 1; i <= 90; ++i) {
    HostCallResult result = callHostCode(placed(game::kTickSite), in, GetParam());
    ASSERT_EQ(result.registers.eax, kHostTickResultBase + i);
    // These four are the registers a 32-bit callee must preserve. The host may expect no more of a
    // tick call, so ecx and edx are not compared.
    ASSERT_EQ(std::tie(result.registers.ebx, result.registers.esi, result.registers.edi,
                       result.registers.ebp),
              std::tie(in.ebx, in.esi, in.edi, in.ebp));
    ASSERT_TRUE(result.stackKept);
  }
  EXPECT_EQ(simState().hostTicks, 90u);
  EXPECT_EQ(redresses(), 1);
  // One re-dress sets eight slots, one call each.
  EXPECT_EQ(count(Routine::kSetClothingSlot), 8);
  // Inside the plug-in the stack is aligned to 16 again, whatever the host
  // left: it calls the host's routines from an aligned stack.
  EXPECT_EQ(simState().entryStackResidues, std::set<std::uint32_t>{12});
}

INSTANTIATE_TEST_SUITE_P(EspModulo16, EntryAlignment, testing::Values(0u, 4u, 8u, 12u),
                         [](const auto& c) { return "Esp" + std::to_string(c.param); });

// ---- The countdown ----

TEST_F(PluginInHost, TicksBeforeAnyWatchedCallCallNoHostRoutineButTheHostsOwn) {
  load();
  // With no count armed, the tick entry must not even look for the player.
  for (int i = 1; i <= 200; ++i) EXPECT_EQ(runTick(), kHostTickResultBase + i);
  EXPECT_TRUE(simState().calls.empty());
}

TEST_F(PluginInHost, ReDressesOnThe90thReadyTickNotThe89thAndThenIdles) {
  load();
  watchedCall();
  ticks(89);
  // Each tick looks up the player once while the count runs, so 89 look-ups show that every tick
  // so far reached the readiness check.
  EXPECT_EQ(count(Routine::kFindPlayer), 89);
  EXPECT_EQ(redresses(), 0);
  ticks(1);
  EXPECT_EQ(redresses(), 1);
  std::size_t callsAfterReDress = simState().calls.size();
  ticks(100);
  // Once the count is spent, a tick makes no further look-up, while the host's own routine still
  // runs: 89 + 1 + 100 = 190 ticks.
  EXPECT_EQ(simState().calls.size(), callsAfterReDress);
  EXPECT_EQ(simState().hostTicks, 190u);
}

// Each of the four gaps breaks one condition of readiness and keeps the others, so each condition
// is shown to stop the count by itself.
TEST_F(PluginInHost, NotReadyTicksAreSkippedWithoutResettingTheCount) {
  load();
  watchedCall();
  ticks(30);
  setPlayer(false, 0, true);
  ticks(10);
  setPlayer(true, 3, true);
  ticks(10);
  setPlayer(true, 0x100, true);  // kindIndex is 16 bits: its low byte alone is 0
  ticks(10);
  setPlayer(true, 0, false);
  ticks(10);
  setPlayer(true, 0, true);
  // The 30 ready ticks before the gaps and these 59 make 89; the 40 in between count for nothing.
  // The next ready tick is the 90th.
  ticks(59);
  EXPECT_EQ(redresses(), 0);
  ticks(1);
  EXPECT_EQ(redresses(), 1);
}

TEST_F(PluginInHost, ASecondWatchedCallRestartsTheCountAt90) {
  load();
  watchedCall();
  ticks(89);
  watchedCall();
  ticks(89);
  // 178 ready ticks have passed, but only 89 since the second call. Had that call been ignored,
  // the first tick after it would have re-dressed.
  EXPECT_EQ(redresses(), 0);
  ticks(1);
  EXPECT_EQ(redresses(), 1);
}

TEST_F(PluginInHost, EachArmingLeadsToOneReDress) {
  load();
  for (int arming = 1; arming <= 3; ++arming) {
    watchedCall();
    // 90 ticks spend the count and 60 pass idle, so the next watched call arms a count that has
    // run out.
    ticks(150);
    EXPECT_EQ(redresses(), arming);
  }
}

TEST_F(PluginInHost, AWatchedCallDuringAReDressArmsANewCount) {
  load();
  simState().duringRebuild = [this] {
    simState().duringRebuild = nullptr;
    watchedCall();
  };
  watchedCall();
  ticks(90);
  EXPECT_EQ(watchedRoutine().runs, 2u);
  // The new count was armed inside the 90th tick, while the re-dress was still under way.
  // Finishing that re-dress must not clear it, and it starts at a full 90, so 89 ticks leave it
  // one short.
  ticks(89);
  EXPECT_EQ(redresses(), 1);
  ticks(1);
  EXPECT_EQ(redresses(), 2);
}

// ---- The outfits ----

TEST_F(PluginInHost, PicksComeOnlyFromTheFlaggedCatalogueEntriesOrTheDefaults) {
  load();
  // Each entry holds the two names and the slot number that one kSetClothingSlot call receives, so
  // a right item in a wrong slot fails too. The first eight are the defaults, one for each slot.
  std::set<std::tuple<std::string, std::string, std::uint32_t>> allowed{
      {"player_torso", "torso", 0},
      {"player_legs", "legs", 2},
      {"foot", "feet", 3},
      {"-", "-", 13},
      {"-", "-", 14},
      {"-", "-", 15},
      {"-", "-", 16},
      {"-", "-", 17},
      {"shirt_check", "torso_check", 0},
      {"shirt_denim", "torso_denim", 0},
      {"shirt_hawaii", "torso_hawaii", 0},
      {"vest_black", "torso_vest", 0},
      {"jeans_blue", "legs_jeans", 2},
      {"shorts_cargo", "legs_shorts", 2},
      {"slacks_grey", "legs_slacks", 2},
      {"tracksuit_red", "legs_track", 2},
      {"boots_work", "feet_boots", 3},
      {"sneakers_white", "feet_sneakers", 3},
      {"sandals_brown", "feet_sandals", 3},
      {"loafers_tan", "feet_loafers", 3},
      {"chain_gold", "neck_chain", 13},
      {"scarf_wool", "neck_scarf", 13},
      {"watch_steel", "wrist_watch", 14},
      {"bracelet_bead", "wrist_beads", 14},
      {"cap_baseball", "head_cap", 15},
      {"hat_fedora", "head_fedora", 15},
      {"shades_aviator", "eyes_aviator", 16},
      {"glasses_round", "eyes_round", 16},
      {"mask_hockey", "face_hockey", 17},
      {"mask_clown", "face_clown", 17}};
  std::set<std::tuple<std::string, std::string, std::uint32_t>> seen;
  // If the five choices of a slot are equally likely, a given one stays unseen in 60 draws with a
  // chance of 0.8 to the 60th power, about 1.5 in a million.
  for (int i = 0; i < 60; ++i) {
    watchedCall();
    ticks(90);
  }
  ASSERT_EQ(redresses(), 60);
  for (const HostCall& call : simState().calls) {
    if (call.routine != Routine::kSetClothingSlot) continue;
    EXPECT_EQ(call.args[0], kClothingDesc);
    auto pick = std::make_tuple(nameOf(call.args[1]), nameOf(call.args[2]), call.args[3]);
    EXPECT_TRUE(allowed.count(pick)) << std::get<0>(pick) << " " << std::get<2>(pick);
    seen.insert(pick);
  }
  // 60 re-dresses show every entry of the five-way slots 0, 2 and 3.
  for (const char* item : {"shirt_check", "vest_black", "jeans_blue", "loafers_tan"}) {
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const auto& p) {
      return std::get<0>(p) == item;
    })) << item;
  }
}

// Needs processes of its own, because draws within one process differ anyway and would not show
// whether a new process repeats the sequence of the last.
TEST_F(PluginInHost, TwoHostProcessesDrawDifferentOutfits) {
  std::string first = outfitsDrawnByAnotherProcess();
  std::string second = outfitsDrawnByAnotherProcess();
  ASSERT_FALSE(first.empty());
  // 24 lines, three times the eight slots of a re-dress. Comparing that many makes an equal result
  // by chance far less likely than comparing a single outfit.
  EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 3 * 8);
  EXPECT_NE(first, second);
}

// ---- Loading under the loader lock ----

// The threads of this process and the modules loaded into it.
std::pair<int, std::set<std::string>> threadsAndModules() {
  int threads = 0;
  std::set<std::string> modules;
  DWORD self = GetCurrentProcessId();
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD | TH32CS_SNAPMODULE, self);
  // A count of -1 makes the caller's check for more than zero threads fail, so a failed snapshot
  // is not taken for an unchanged process.
  if (snapshot == INVALID_HANDLE_VALUE) return {-1, {}};
  THREADENTRY32 thread{};
  // Thread32First fails unless dwSize is set beforehand; the same holds for Module32First below.
  thread.dwSize = sizeof thread;
  for (BOOL more = Thread32First(snapshot, &thread); more; more = Thread32Next(snapshot, &thread)) {
    // A thread snapshot covers the whole system whatever process id it was given, so threads of
    // other processes are left out here.
    threads += thread.th32OwnerProcessID == self;
  }
  MODULEENTRY32 module{};
  module.dwSize = sizeof module;
  for (BOOL more = Module32First(snapshot, &module); more; more = Module32Next(snapshot, &module)) {
    modules.insert(module.szModule);
  }
  CloseHandle(snapshot);
  return {threads, modules};
}

TEST_F(PluginInHost, LoadingStartsNoThreadAndLoadsNoOtherModule) {
  // The start-up runs under the loader lock: a thread it started or a library
  // it loaded there could deadlock the host.
  auto [threadsBefore, modulesBefore] = threadsAndModules();
  ASSERT_GT(threadsBefore, 0);
  load();
  auto [threadsAfter, modulesAfter] = threadsAndModules();
  EXPECT_EQ(threadsAfter, threadsBefore);
  // The plug-in itself is the one module that may be added. Comparing the whole sets also catches
  // a library that went away during the load.
  modulesBefore.insert("wardrift.asi");
  EXPECT_EQ(modulesAfter, modulesBefore);
}

}  // namespace
}  // namespace wardrift::sim
