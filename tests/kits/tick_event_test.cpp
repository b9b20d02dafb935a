#include "kits/tick_event.h"

#include <gtest/gtest.h>

#include <string>

#include "host/host_addresses.h"
#include "kits/x86_code.h"
#include "support/substitute_process.h"

namespace wardrift {
namespace {

constexpr HostAddress kHostTickRoutine = SubstituteProcess::kHostTickRoutine;
constexpr HostAddress kEntry = 0x70001000;  // where the hook's entry would be

// Handlers capture nothing: they note their runs here.
std::string tickLog;
void nothing() noexcept {}
template <const char* name>
void noting() noexcept {
  tickLog += name;
  tickLog += ' ';
}
constexpr char kBefore1[] = "before1", kBefore2[] = "before2", kAfter1[] = "after1",
               kAfter2[] = "after2";

std::vector<std::uint8_t> bytesOf(std::uint32_t value) {
  return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
          static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

std::vector<std::uint8_t> callBytes(HostAddress at, HostAddress target) {
  RelativeCall call = relativeCallTo(at, target);
  std::vector<std::uint8_t> bytes{call.opcode};
  for (std::uint8_t b : bytesOf(call.displacement)) bytes.push_back(b);
  return bytes;
}

// A host whose tick site calls its own tick routine, which counts and
// returns 0x1234 plus the count; the event's entry runs the event.
class TickEventTest : public testing::Test {
 protected:
  void SetUp() override {
    setSignature(host::kBuild1001Signature);
    host.putCode(host::kTickSite, callBytes(host::kTickSite, kHostTickRoutine));
    tickLog.clear();
    process.routines[kHostTickRoutine] = [this] {
      tickLog += "host ";
      return 0x1234 + ++hostTicks;
    };
    process.routines[kEntry] = [this] { return process.runPass(pass); };
  }

  void setSignature(std::uint32_t signature) {
    host.putCode(host::kBuildSignatureAddress + process.difference, bytesOf(signature));
  }

  std::vector<std::uint8_t> tickSiteBytes(HostAddress site = host::kTickSite) {
    std::vector<std::uint8_t> bytes(5);
    host.readCode(site, bytes.data(), bytes.size());
    return bytes;
  }

  SubstituteHost host;
  SubstituteProcess process{host};
  TickPass pass;
  TickEvent event{process, pass, [] { return kEntry; }};
  std::uint32_t hostTicks = 0;
};

struct BuildCase {
  const char* name;
  std::uint32_t signature;
  bool installs;
};

class TickEventOnBuild : public TickEventTest, public testing::WithParamInterface<BuildCase> {};

TEST_P(TickEventOnBuild, InstallsItsHookOnlyOnBuilds1001And1002) {
  setSignature(GetParam().signature);
  event.addAfter(&nothing);
  EXPECT_EQ(event.installed(), GetParam().installs);
  EXPECT_EQ(tickSiteBytes() == callBytes(host::kTickSite, kEntry), GetParam().installs);
  EXPECT_EQ(process.writes.size(), GetParam().installs ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, TickEventOnBuild,
                         testing::Values(BuildCase{"Build1001", host::kBuild1001Signature, true},
                                         BuildCase{"Build1002", host::kBuild1002Signature, true},
                                         BuildCase{"Zero", 0, false},
                                         BuildCase{"OneBitOff", host::kBuild1001Signature ^ 1,
                                                   false}),
                         [](const auto& c) { return std::string(c.param.name); });

// What the tick site called before the hook: the host's own routine, or
// another plug-in's entry that hooked the site first, in its module's image
// or in memory of no module.
struct ChainCase {
  const char* name;
  HostAddress routine;
  bool installs;
  std::vector<HostAddress> kept;  // the first bytes of the images kept loaded
};

constexpr HostAddress kOtherModule = 0x71000000;

class TickEventChaining : public TickEventTest, public testing::WithParamInterface<ChainCase> {};

TEST_P(TickEventChaining, KeepsTheModuleItChainsThroughLoadedOrDoesNotHook) {
  process.modules.push_back({kOtherModule, kOtherModule + 0x10000});
  host.putCode(host::kTickSite, callBytes(host::kTickSite, GetParam().routine));
  std::vector<std::uint8_t> before = tickSiteBytes();
  event.addAfter(&nothing);
  EXPECT_EQ(process.keptModules, GetParam().kept);
  EXPECT_EQ(event.installed(), GetParam().installs);
  EXPECT_EQ(tickSiteBytes(), GetParam().installs ? callBytes(host::kTickSite, kEntry) : before);
  EXPECT_EQ(process.writes.size(), GetParam().installs ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TickEventChaining,
    testing::Values(ChainCase{"TheHostsOwnRoutine", kHostTickRoutine, true, {0x400000}},
                    ChainCase{"AnotherModulesEntry", kOtherModule + 0x2000, true, {kOtherModule}},
                    ChainCase{
                        "AnotherModulesLastByte", kOtherModule + 0xFFFF, true, {kOtherModule}},
                    ChainCase{"JustPastAnotherModule", kOtherModule + 0x10000, false, {}},
                    ChainCase{"MemoryOfNoModule", 0x0A000000, false, {}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(TickEventTest, InstallsNothingWhenTheTickSiteIsNotARelativeCall) {
  std::vector<std::uint8_t> notACall{0xFF, 0x15, 0x00, 0x10, 0x40};  // call [0x401000...]
  host.putCode(host::kTickSite, notACall);
  event.addAfter(&nothing);
  EXPECT_FALSE(event.installed());
  EXPECT_TRUE(process.writes.empty());
  EXPECT_EQ(tickSiteBytes(), notACall);
}

TEST_F(TickEventTest, RunsBeforeHandlersTheHostRoutineAndAfterHandlersInOrder) {
  event.addAfter(&noting<kAfter1>);
  event.addBefore(&noting<kBefore1>);
  event.addAfter(&noting<kAfter2>);
  event.addBefore(&noting<kBefore2>);
  EXPECT_EQ(process.runCallAt(host::kTickSite), 0x1235u);
  EXPECT_EQ(tickLog, "before1 before2 host after1 after2 ");
  EXPECT_EQ(hostTicks, 1u);
}

TEST_F(TickEventTest, EachListHoldsFourHandlersAndRefusesAFifth) {
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(event.addAfter(&noting<kAfter1>));
  EXPECT_FALSE(event.addAfter(&noting<kAfter2>));
  EXPECT_TRUE(event.addBefore(&noting<kBefore1>));
  EXPECT_EQ(process.runCallAt(host::kTickSite), 0x1235u);
  EXPECT_EQ(tickLog, "before1 host after1 after1 after1 after1 ");
}

TEST_F(TickEventTest, ReadsTheBuildAndTheSiteOnlyAtItsFirstRegistration) {
  event.addAfter(&nothing);
  setSignature(0);  // would forbid the hook, but is not read again
  event.addAfter(&nothing);
  EXPECT_TRUE(event.installed());
  EXPECT_EQ(process.writes.size(), 1u);
}

TEST_F(TickEventTest, AddsTheLoadAddressDifferenceToTheSignatureAndTheSite) {
  process.difference = 0x20000;
  setSignature(host::kBuild1002Signature);
  HostAddress site = host::kTickSite + process.difference;
  host.putCode(site, callBytes(site, kHostTickRoutine));
  event.addAfter(&nothing);
  EXPECT_EQ(tickSiteBytes(site), callBytes(site, kEntry));
  EXPECT_EQ(process.runCallAt(site), 0x1235u);
}

TEST_F(TickEventTest, PutsTheHostBytesBackAtRestoreAndOnlyOnce) {
  std::vector<std::uint8_t> original = tickSiteBytes();
  event.addAfter(&nothing);
  event.restore();
  EXPECT_EQ(tickSiteBytes(), original);
  event.restore();
  EXPECT_EQ(process.writes.size(), 2u);
  EXPECT_EQ(process.runCallAt(host::kTickSite), 0x1235u);
  EXPECT_EQ(tickLog, "host ");
}

// Another module hooked the site after us: a call or a jump of its own.
TEST(TickEventRestore, LeavesASiteThatNoLongerCallsItsEntryAsItIs) {
  std::vector<std::uint8_t> theirCall = callBytes(host::kTickSite, 0x71002000);
  std::vector<std::uint8_t> theirJump = theirCall;
  theirJump[0] = 0xE9;
  for (const std::vector<std::uint8_t>& theirs : {theirCall, theirJump}) {
    SubstituteHost host;
    SubstituteProcess process(host);
    host.putCode(host::kBuildSignatureAddress, bytesOf(host::kBuild1001Signature));
    host.putCode(host::kTickSite, callBytes(host::kTickSite, kHostTickRoutine));
    TickPass pass;
    TickEvent event(process, pass, [] { return kEntry; });
    event.addAfter(&nothing);
    ASSERT_TRUE(event.installed());
    host.putCode(host::kTickSite, theirs);
    event.restore();
    std::vector<std::uint8_t> now(5);
    host.readCode(host::kTickSite, now.data(), now.size());
    EXPECT_EQ(now, theirs);
    EXPECT_EQ(process.writes.size(), 1u);  // the install's alone
  }
}

TEST(TickEventTeardown, PutsTheHostBytesBackWhenTheEventIsDestroyed) {
  SubstituteHost host;
  SubstituteProcess process(host);
  host.putCode(host::kBuildSignatureAddress, bytesOf(host::kBuild1001Signature));
  std::vector<std::uint8_t> original = callBytes(host::kTickSite, kHostTickRoutine);
  host.putCode(host::kTickSite, original);
  {
    TickPass pass;
    TickEvent event(process, pass, [] { return kEntry; });
    event.addAfter(&nothing);
  }
  std::vector<std::uint8_t> now(5);
  host.readCode(host::kTickSite, now.data(), now.size());
  EXPECT_EQ(now, original);
}

}  // namespace
}  // namespace wardrift
