// The plug-in in a live game: loaded while game threads run the watched call,
// at every placement of that call in a cache line; a re-dress while another
// thread holds the loader lock; headers a protector changed; a page of the
// scan region unreadable; the seed source failing.
#include <windows.h>
// windows.h first: tlhelp32.h needs its types.
#include <tlhelp32.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "simhost/tests/import_slot.h"
#include "simhost/tests/loader_lock_held.h"
#include "simhost/tests/plugin_fixture.h"

extern "C" void liveRunHostCode(wardrift::HostAddress code);

// Calls host code from C++ on any thread: the simulated WatchedRoutine sets
// every register, callee-saved ones too.
asm(".text\n"
    ".globl _liveRunHostCode\n"
    "_liveRunHostCode:\n\t"
    "pushl %ebp\n\t"
    "pushl %ebx\n\t"
    "pushl %esi\n\t"
    "pushl %edi\n\t"
    "movl 20(%esp), %eax\n\t"
    "call *%eax\n\t"
    "popl %edi\n\t"
    "popl %esi\n\t"
    "popl %ebx\n\t"
    "popl %ebp\n\t"
    "ret\n");

namespace wardrift::sim {
namespace {

using Routine = HostCall::Routine;
using Clock = std::chrono::steady_clock;

constexpr std::uint8_t kRet = 0xC3;

std::vector<std::wstring> modulePaths() {
  std::vector<std::wstring> paths;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0);
  MODULEENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Module32FirstW(snapshot, &entry); more; more = Module32NextW(snapshot, &entry)) {
    paths.emplace_back(entry.szExePath);
  }
  CloseHandle(snapshot);
  std::sort(paths.begin(), paths.end());
  return paths;
}

class LiveGame : public PluginInHost {
 protected:
  static void protect(HostAddress at, std::size_t size, DWORD protection) {
    DWORD old;
    ASSERT_TRUE(VirtualProtect(reinterpret_cast<void*>(at), size, protection, &old));
  }
};

// Threads that run the host code at `site` over and over, as game threads
// running the watched call would.
class GameThreads {
 public:
  GameThreads(HostAddress site, int count) {
    for (int i = 0; i < count; ++i) {
      threads_.emplace_back([this, site] {
        while (!stop_.load(std::memory_order_relaxed)) {
          liveRunHostCode(site);
          runs_.fetch_add(1, std::memory_order_relaxed);
        }
      });
    }
  }
  ~GameThreads() { stop(); }

  // Waits for `more` further runs, for a few seconds at most.
  bool runOn(long more) {
    long until = runs_.load() + more;
    Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    while (runs_.load() < until) {
      if (Clock::now() > deadline) return false;
      std::this_thread::yield();
    }
    return true;
  }
  void stop() {
    stop_ = true;
    for (std::thread& thread : threads_) {
      if (thread.joinable()) thread.join();
    }
  }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<long> runs_{0};
  std::vector<std::thread> threads_;
};

// The watched call with its first byte at `placement` in a cache line, past
// everything the other layouts put into the scan region.
HostAddress watchedCallAtPlacement(int placement) {
  HostAddress start = placed(game::kScanRegion) + 0x400;
  return start + ((static_cast<HostAddress>(placement) - start) & 63);
}

class LoadWhileGameThreadsRun : public LiveGame, public testing::WithParamInterface<int> {};

TEST_P(LoadWhileGameThreadsRun, TheWatchedCallIsRedirectedWithoutATornCall) {
  HostAddress site = watchedCallAtPlacement(GetParam());
  ASSERT_EQ(site % 64, static_cast<HostAddress>(GetParam()));
  HostLayout layout;
  layout.scan = ScanLayout::kNoCall;
  std::optional<GameThreads> threads;
  load(layout, [&] {
    protect(site, 6, PAGE_EXECUTE_READWRITE);
    putCall(site, placed(game::kWatchedRoutine));
    putBytes(site + 5, {kRet});
    protect(site, 6, PAGE_EXECUTE_READ);
    threads.emplace(site, 3);
    ASSERT_TRUE(threads->runOn(1000));
  });
  ASSERT_TRUE(threads->runOn(3000));
  threads->stop();
  EXPECT_TRUE(insideModule(plugin_, callTargetAt(site)));
  EXPECT_EQ(readBytes(site + 5, 1), std::vector<std::uint8_t>{kRet});
  // The threads' runs through the redirect armed the count.
  ticks(90);
  EXPECT_EQ(redresses(), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryPlacementInACacheLine, LoadWhileGameThreadsRun, testing::Range(0, 64),
                         [](const auto& c) { return "At" + std::to_string(c.param); });

// Another module's DllMain waits on another thread, holding the loader lock,
// while the game's thread re-dresses: the first re-dress (the seed taken)
// and a later one.
TEST_F(LiveGame, AReDressWhileAnotherThreadHoldsTheLoaderLockDoesNotWaitForIt) {
  load();
  Clock::duration took;
  bool heldThroughout;
  {
    LoaderLockHeldElsewhere lock;
    ASSERT_TRUE(lock.held());
    Clock::time_point start = Clock::now();
    for (int i = 0; i < 2; ++i) {
      watchedCall();
      ticks(90);
    }
    took = Clock::now() - start;
    heldThroughout = lock.held();
  }
  EXPECT_TRUE(heldThroughout);
  EXPECT_EQ(redresses(), 2);
  EXPECT_EQ(count(Routine::kSetClothingSlot), 16);
  EXPECT_LT(took, std::chrono::seconds(5))
      << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
}

// A protector's work on the executable's headers in memory, before the
// plug-in loads.
struct HeaderDamage {
  const char* name;
  void (*apply)(std::uint8_t* headers);
};

class DamagedHeaders : public LiveGame, public testing::WithParamInterface<HeaderDamage> {
 protected:
  void TearDown() override {
    if (damaged_) {
      std::memcpy(headers(), saved_, sizeof saved_);
      protect(reinterpret_cast<HostAddress>(headers()), sizeof saved_, oldProtection_);
    }
  }
  static std::uint8_t* headers() {
    return reinterpret_cast<std::uint8_t*>(GetModuleHandleW(nullptr));
  }
  void damage() {
    std::memcpy(saved_, headers(), sizeof saved_);
    ASSERT_TRUE(VirtualProtect(headers(), sizeof saved_, PAGE_READWRITE, &oldProtection_));
    damaged_ = true;
    GetParam().apply(headers());
  }

  std::uint8_t saved_[0x1000];
  DWORD oldProtection_ = 0;
  bool damaged_ = false;
};

TEST_P(DamagedHeaders, ThePlugInRedirectsHooksAndReDressesAsWithIntactOnes) {
  load({}, [this] { damage(); });
  EXPECT_TRUE(insideModule(plugin_, callTargetAt(expectedRedirect(layout_.scan))));
  EXPECT_TRUE(insideModule(plugin_, callTargetAt(placed(game::kTickSite))));
  watchedCall();
  ticks(90);
  EXPECT_EQ(count(Routine::kSetClothingSlot), 8);
  EXPECT_EQ(redresses(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedHeaders,
    testing::Values(HeaderDamage{"Zeroed", [](std::uint8_t* h) { std::memset(h, 0, 0x1000); }},
                    HeaderDamage{"FarELfanew",
                                 [](std::uint8_t* h) {
                                   reinterpret_cast<IMAGE_DOS_HEADER*>(h)->e_lfanew = 0x7FFF0000;
                                 }}),
    [](const auto& c) { return std::string(c.param.name); });

// The scan reads the region and the four bytes after it as one range: with
// a page of it unreadable, no byte of it is the game's to read.
TEST_F(LiveGame, WithAPageOfTheScanRegionUnreadableNothingIsRedirectedAndTheTickHookGoesIn) {
  HostAddress lastPage = pageStart(placed(game::kScanRegion) + game::kScanRegionSize - 1);
  ASSERT_GT(lastPage, expectedRedirect(ScanLayout::kOneCall) + 5);
  load({}, [&] { protect(lastPage, kPageSize, PAGE_NOACCESS); });
  protect(lastPage, kPageSize, PAGE_EXECUTE_READ);
  HostAddress call = expectedRedirect(ScanLayout::kOneCall);
  EXPECT_EQ(readBytes(call, 5), bytesBefore(call, 5));
  EXPECT_TRUE(insideModule(plugin_, callTargetAt(placed(game::kTickSite))));
  watchedCall();
  ticks(90);
  EXPECT_EQ(redresses(), 0);
  EXPECT_EQ(simState().hostTicks, 90u);
}

// The seed source, RtlGenRandom (advapi32.dll's SystemFunction036) as the
// plug-in imports it, fails at first: that re-dress sets nothing, and the
// next tries again and works.
using GenRandom = BOOLEAN(WINAPI*)(void*, ULONG);
int seedRequests = 0;
int seedFailuresLeft = 0;
GenRandom systemGenRandom = nullptr;

BOOLEAN WINAPI failingAtFirst(void* buffer, ULONG size) {
  ++seedRequests;
  if (seedFailuresLeft > 0) {
    --seedFailuresLeft;
    return FALSE;  // and the buffer left as it was
  }
  return systemGenRandom(buffer, size);
}

TEST_F(LiveGame, AFailedSeedSetsNoSlotAndTheNextReDressTriesAgain) {
  load();
  void** slot = importSlot(plugin_, "advapi32.dll", "SystemFunction036");
  ASSERT_NE(slot, nullptr);
  systemGenRandom =
      reinterpret_cast<GenRandom>(replaceImport(slot, reinterpret_cast<void*>(&failingAtFirst)));
  seedFailuresLeft = 1;

  watchedCall();
  ticks(90);
  EXPECT_EQ(seedRequests, 1);
  EXPECT_EQ(count(Routine::kSetClothingSlot), 0);
  EXPECT_EQ(redresses(), 0);
  EXPECT_EQ(simState().hostTicks, 90u);

  for (int i = 0; i < 2; ++i) {
    watchedCall();
    ticks(90);
  }
  // One more request, the one that worked: the engine is then kept.
  EXPECT_EQ(seedRequests, 2);
  EXPECT_EQ(count(Routine::kSetClothingSlot), 16);
  EXPECT_EQ(redresses(), 2);
  replaceImport(slot, reinterpret_cast<void*>(systemGenRandom));
}

// No module comes in for a re-dress, the first (the seed taken) or a later
// one: not the bcrypt.dll beside this program, nor any other.
TEST_F(LiveGame, ReDressesLoadNoModuleNotEvenTheBcryptDllBesideTheHost) {
  load();
  std::vector<std::wstring> modulesBefore = modulePaths();
  for (int i = 0; i < 2; ++i) {
    watchedCall();
    ticks(90);
  }
  EXPECT_EQ(redresses(), 2);
  EXPECT_EQ(modulePaths(), modulesBefore);
}

}  // namespace
}  // namespace wardrift::sim
