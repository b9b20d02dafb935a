#include "plugin/start_up.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "host/host_addresses.h"
#include "kits/x86_code.h"
#include "plugin/redress_countdown.h"
#include "plugin/redress_trigger.h"
#include "support/fixed_seed.h"
#include "support/substitute_process.h"

namespace wardrift {
namespace {

constexpr HostAddress kOnWatchedRoutine = 0x70002000;
constexpr HostAddress kTickEntry = 0x70001000;
constexpr HostAddress kHostTickRoutine = SubstituteProcess::kHostTickRoutine;
constexpr std::uint32_t kWatchedResult = 0xBEEF;

// The displacement is worked out from both addresses, so these bytes reach the target only when
// they stand at this very address.
void putCall(SubstituteHost& host, HostAddress at, HostAddress target) {
  RelativeCall call = relativeCallTo(at, target);
  std::vector<std::uint8_t> bytes(sizeof call);
  std::memcpy(bytes.data(), &call, sizeof call);
  host.putCode(at, bytes);
}

void putSignature(SubstituteHost& host, std::uint32_t signature) {
  std::vector<std::uint8_t> bytes(4);
  std::memcpy(bytes.data(), &signature, 4);
  host.putCode(host::kBuildSignatureAddress, bytes);
}

// The whole plug-in on a substitute host: the host's watched call and tick
// site, onWatchedRoutine and the tick entry modelled as routines, and the
// global tick handler reaching this host.
class StartUp : public testing::Test {
 protected:
  void SetUp() override {
    RedressCountdown = -1;
    current = this;
    putSignature(host, host::kBuild1001Signature);
    putCall(host, host::kTickSite, kHostTickRoutine);
    // Returning the new count lets a test tell from a tick's result which run of the host routine
    // produced it.
    process.routines[kHostTickRoutine] = [this] { return ++hostTicks; };
    process.routines[host::kWatchedRoutine] = [this] {
      ++watchedRuns;
      return kWatchedResult;
    };
    // The original runs first and the count is armed only after it returns; its result is handed
    // on so that the caller notices no difference.
    process.routines[kOnWatchedRoutine] = [this] {
      std::uint32_t result = process.callRoutine(host::kWatchedRoutine);
      RedressCountdown = kRedressTicks;
      return result;
    };
    process.routines[kTickEntry] = [this] { return process.runPass(pass); };
  }
  void TearDown() override {
    RedressCountdown = -1;
    current = nullptr;
  }

  static void countingTick() noexcept { countReadyTick(current->host, current->random); }

  // The plug-in pins itself when it is asked whether it may write; here the
  // answer is the test's.
  static bool mayWrite() {
    // Counted before the answer is given, so refused requests show up too.
    ++current->writesAsked;
    return current->writesAllowed;
  }
  bool start() {
    return startUp(host, process, event, kOnWatchedRoutine, &onTick<&countingTick>, &mayWrite);
  }

  std::optional<std::uint32_t> tick() { return process.runCallAt(host::kTickSite); }

  int redresses() const {
    int count = 0;
    for (const HostCall& call : host.calls)
      count += call.routine == HostCall::Routine::kRebuildPlayer;
    return count;
  }

  static inline StartUp* current = nullptr;
  SubstituteHost host;
  // Members are built in declaration order: the process needs the host, and the event needs both
  // the process and the pass, so they must stay in this order.
  SubstituteProcess process{host};
  TickPass pass;
  TickEvent event{process, pass, [] { return kTickEntry; }};
  OutfitRandom random{&fixedSeed<7>};
  std::uint32_t hostTicks = 0;
  int watchedRuns = 0;
  bool writesAllowed = true;
  int writesAsked = 0;
};

TEST_F(StartUp, RedirectsTheWatchedCallAndHooksTheTickSite) {
  HostAddress watched = host::kScanRegion + 0x100;
  putCall(host, watched, host::kWatchedRoutine);
  start();
  // Both sites hold calls already: only their displacements change, each in
  // one step.
  std::vector<SubstituteProcess::Write> writes = process.writes;
  // ASSERT stops the test here if the count is wrong, since the lines below index into the list.
  ASSERT_EQ(writes.size(), 2u);
  // A relative call is one opcode byte followed by its displacement, so the write lands one byte
  // past the start of the call: at region offset 0x101 for a call at 0x100.
  EXPECT_EQ(writes[0].address, watched + 1);
  EXPECT_EQ(writes[1].address, host::kTickSite + 1);
  EXPECT_TRUE(writes[0].atomic && writes[1].atomic);
  EXPECT_EQ(process.runCallAt(watched), kWatchedResult);
  EXPECT_EQ(watchedRuns, 1);
  EXPECT_EQ(RedressCountdown, kRedressTicks);
}

TEST_F(StartUp, ReDressesOnThe90thTickAfterTheWatchedCallWhileTheHostTickStillRuns) {
  HostAddress watched = host::kScanRegion + 0x100;
  putCall(host, watched, host::kWatchedRoutine);
  start();
  for (int i = 0; i < 10; ++i) tick();
  EXPECT_TRUE(host.calls.empty());
  process.runCallAt(watched);
  for (int i = 0; i < 89; ++i) tick();
  EXPECT_EQ(redresses(), 0);
  // 10 ticks before the watched call, 89 after it and this one make 100.
  EXPECT_EQ(tick(), 100u);  // the host routine's result comes back through the hook
  EXPECT_EQ(redresses(), 1);
  EXPECT_EQ(hostTicks, 100u);
  EXPECT_TRUE(process.strayCalls.empty());
}

TEST_F(StartUp, WithoutAMatchWritesNoCallButStillRegistersTheTickHandler) {
  start();
  ASSERT_EQ(process.writes.size(), 1u);
  EXPECT_EQ(process.writes[0].address, host::kTickSite + 1);
  // With no watched call redirected, nothing would arm the count, so the test sets it to its last
  // tick to show that the handler is reached.
  RedressCountdown = 1;
  tick();
  EXPECT_EQ(redresses(), 1);
}

TEST_F(StartUp, OnAnotherBuildAWatchedCallArmsACountThatNeverRunsDown) {
  putSignature(host, 0x12345678);
  HostAddress watched = host::kScanRegion + 0xFFF;
  putCall(host, watched, host::kWatchedRoutine);
  start();
  // The single write is the redirected watched call: that redirection does not depend on the
  // signature, whereas the tick hook does.
  ASSERT_EQ(process.writes.size(), 1u);
  EXPECT_EQ(process.runCallAt(watched), kWatchedResult);
  // 200 ticks would run a count of 90 down completely if the handler were reached.
  for (int i = 0; i < 200; ++i) tick();  // the host's own routine, not the event
  EXPECT_EQ(RedressCountdown, kRedressTicks);
  EXPECT_EQ(hostTicks, 200u);
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(StartUp, InAProgramThatIsNotTheGameReadsNothingItCannotAndWritesNothing) {
  putCall(host, host::kScanRegion + 0x100, host::kWatchedRoutine);
  // Set after the code is laid down, so a matching signature and call are present and only the
  // ownership answer stops the start.
  host.codeIsTheGames = false;
  EXPECT_FALSE(start());
  EXPECT_TRUE(process.writes.empty());
  EXPECT_FALSE(event.installed());
  // Permission is asked for only once the program has been recognised.
  EXPECT_EQ(writesAsked, 0);  // not even pinned
}

TEST_F(StartUp, AsksOnceBeforeItsFirstWriteAndWritesNothingWhenItMayNot) {
  putCall(host, host::kScanRegion + 0x100, host::kWatchedRoutine);
  writesAllowed = false;
  EXPECT_FALSE(start());
  EXPECT_EQ(writesAsked, 1);
  EXPECT_TRUE(process.writes.empty());
  EXPECT_FALSE(event.installed());

  // A refused start leaves nothing behind, so the second one asks again and makes both writes, the
  // watched call's and the tick site's.
  writesAllowed = true;
  EXPECT_TRUE(start());
  EXPECT_EQ(writesAsked, 2);
  EXPECT_EQ(process.writes.size(), 2u);
}

}  // namespace
}  // namespace wardrift
