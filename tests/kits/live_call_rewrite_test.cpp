// The Windows kit's rewrite of a standing call in this very process: while
// other threads execute the call, at every placement in a cache line, and
// while another thread stores to the other bytes of the same aligned 8; its
// writes and rewrites across two pages of two protections. Windows on x86
// only. Each case is bounded in rewrites and in time.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "kits/windows_kits.h"
#include "kits/x86_code.h"

namespace wardrift {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint8_t kRet = 0xC3;

// Pages of our own, as host code is: executable and read-only at rest.
class CodePages {
 public:
  CodePages(std::size_t size, DWORD where)
      : size_(size),
        base_(static_cast<std::uint8_t*>(
            VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT | where, PAGE_READWRITE))) {}
  ~CodePages() { VirtualFree(base_, 0, MEM_RELEASE); }
  CodePages(const CodePages&) = delete;
  CodePages& operator=(const CodePages&) = delete;

  std::uint8_t* at(std::size_t offset) const { return base_ + offset; }
  HostAddress address(std::size_t offset) const {
    return reinterpret_cast<HostAddress>(at(offset));
  }
  void protect(DWORD protection) { protect(0, size_, protection); }
  void protect(std::size_t offset, std::size_t size, DWORD protection) {
    DWORD old;
    VirtualProtect(base_ + offset, size, protection, &old);
  }
  DWORD protection(std::size_t offset) const {
    MEMORY_BASIC_INFORMATION region;
    VirtualQuery(base_ + offset, &region, sizeof region);
    return region.Protect;
  }

 private:
  std::size_t size_;
  std::uint8_t* base_;
};

// mov eax, result; ret
void putReturning(std::uint8_t* at, std::uint32_t result) {
  at[0] = 0xB8;
  std::memcpy(at + 1, &result, 4);
  at[5] = kRet;
}

void putCall(std::uint8_t* at, HostAddress target) {
  RelativeCall call = relativeCallTo(reinterpret_cast<HostAddress>(at), target);
  std::memcpy(at, &call, sizeof call);
  at[sizeof call] = kRet;
}

std::uint32_t displacementFrom(HostAddress site, HostAddress target) {
  return relativeCallTo(site, target).displacement;
}

// Threads that call the code at `site` (a call, then ret) over and over and
// note every result that is neither of the two routines'. A torn call would
// lead them elsewhere, most likely to a fault that ends the program.
class CallingThreads {
 public:
  CallingThreads(HostAddress site, int count) {
    for (int i = 0; i < count; ++i) {
      threads_.emplace_back([this, site] {
        auto code = reinterpret_cast<std::uint32_t (*)()>(site);
        while (!stop_.load(std::memory_order_relaxed)) {
          std::uint32_t result = code();
          if (result != 1 && result != 2) wrong_.fetch_add(1);
          calls_.fetch_add(1, std::memory_order_relaxed);
        }
      });
    }
  }
  ~CallingThreads() { stop(); }

  void stop() {
    stop_ = true;
    for (std::thread& thread : threads_) {
      if (thread.joinable()) thread.join();
    }
  }
  long calls() const { return calls_.load(); }
  long wrong() const { return wrong_.load(); }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<long> calls_{0};
  std::atomic<long> wrong_{0};
  std::vector<std::thread> threads_;
};

constexpr int kCallingThreads = 3;
// More where the displacement crosses an aligned 8 bytes, where a rewrite
// could tear.
constexpr int kRewritesPerPlacement = 200;
constexpr int kRewritesPerCrossingPlacement = 1500;
constexpr auto kTimeLimit = std::chrono::seconds(60);

TEST(LiveCallRewrite, ACallRewrittenWhileThreeThreadsRunItNeverTearsAtAnyPlacementInACacheLine) {
  // The two routines far apart, so that the two displacements differ in
  // every byte and a mix of them leads nowhere either routine is.
  CodePages home(0x2000, 0);
  CodePages distant(0x1000, MEM_TOP_DOWN);
  putReturning(home.at(0x1800), 1);
  std::size_t distantOffset = 0x7A3;
  putReturning(distant.at(distantOffset), 2);
  home.protect(PAGE_EXECUTE_READ);
  distant.protect(PAGE_EXECUTE_READ);

  Clock::time_point deadline = Clock::now() + kTimeLimit;
  for (std::size_t placement = 0; placement < 64; ++placement) {
    SCOPED_TRACE(placement);
    HostAddress site = home.address(0x40 + placement);
    HostAddress targets[] = {home.address(0x1800), distant.address(distantOffset)};
    std::uint32_t one = displacementFrom(site, targets[0]);
    std::uint32_t two = displacementFrom(site, targets[1]);
    for (int b = 0; b < 4; ++b) ASSERT_NE((one >> 8 * b) & 0xFF, (two >> 8 * b) & 0xFF);
    home.protect(PAGE_READWRITE);
    std::memset(home.at(0), 0xCC, 0x100);  // int3 around the site
    putCall(home.at(0x40 + placement), targets[0]);
    home.protect(PAGE_EXECUTE_READ);
    FlushInstructionCache(GetCurrentProcess(), home.at(0), 0x100);

    CallingThreads threads(site, kCallingThreads);
    while (threads.calls() < 1000) std::this_thread::yield();
    int rewrites = 0;
    int wanted = (site + 1) % 8 > 4 ? kRewritesPerCrossingPlacement : kRewritesPerPlacement;
    for (; rewrites < wanted && Clock::now() < deadline; ++rewrites) {
      ASSERT_TRUE(hostProcess().rewriteCall(site, rewrites % 2 == 0 ? two : one));
    }
    long callsDuring = threads.calls();
    threads.stop();
    EXPECT_EQ(threads.wrong(), 0);
    EXPECT_GT(callsDuring, 1000);
    ASSERT_GT(rewrites, 0) << "out of time";
    // At rest: the call and its ret, the protection as it was.
    std::optional<std::uint32_t> target = relativeCallTarget(site, home.at(0x40 + placement));
    EXPECT_EQ(target, targets[rewrites % 2]);
    EXPECT_EQ(home.at(0x40 + placement)[5], kRet);
    EXPECT_EQ(home.protection(0x40 + placement), static_cast<DWORD>(PAGE_EXECUTE_READ));
  }
}

// Another writer (another module patching nearby, or the host's own data
// beside its code) stores to the bytes of the same aligned 8 that are not
// the call's while the call is rewritten: the rewrite keeps them, and they
// keep the rewrite. A compare-exchange that is not retried when it finds
// them changed would drop the rewrite.
TEST(LiveCallRewrite, AnotherThreadsStoresBesideTheCallSurviveItsRewriteAndItSurvivesThem) {
  CodePages data(0x1000, 0);
  constexpr std::size_t kSpan = 16;  // the two aligned 8 the call can touch
  constexpr int kRewrites = 3000;
  Clock::time_point deadline = Clock::now() + kTimeLimit;
  for (std::size_t placement = 0; placement < 8; ++placement) {
    SCOPED_TRACE(placement);
    std::uint8_t* span = data.at(0x100);
    std::memset(span, 0, kSpan);
    putCall(span + placement, data.address(0x800));
    HostAddress site = reinterpret_cast<HostAddress>(span + placement);

    std::atomic<bool> stop{false};
    std::atomic<long> lost{0};
    std::atomic<long> stores{0};
    std::thread writer([&] {
      for (std::uint8_t value = 1; !stop.load(std::memory_order_relaxed); ++value) {
        for (std::size_t i = 0; i < kSpan; ++i) {
          if (i >= placement && i < placement + sizeof(RelativeCall)) continue;
          __atomic_store_n(span + i, value, __ATOMIC_RELAXED);
        }
        for (std::size_t i = 0; i < kSpan; ++i) {
          if (i >= placement && i < placement + sizeof(RelativeCall)) continue;
          if (__atomic_load_n(span + i, __ATOMIC_RELAXED) != value) lost.fetch_add(1);
        }
        stores.fetch_add(1, std::memory_order_relaxed);
      }
    });
    while (stores.load() < 100) std::this_thread::yield();
    int dropped = 0;
    int rewrites = 0;
    for (; rewrites < kRewrites && Clock::now() < deadline; ++rewrites) {
      std::uint32_t displacement = 0x01010101u * static_cast<std::uint32_t>(rewrites % 251 + 1);
      ASSERT_TRUE(hostProcess().rewriteCall(site, displacement));
      RelativeCall now;
      std::memcpy(&now, span + placement, sizeof now);
      if (now.opcode != kCallOpcode || now.displacement != displacement) ++dropped;
    }
    stop = true;
    writer.join();
    EXPECT_EQ(dropped, 0) << "rewrites lost to the other writer";
    EXPECT_EQ(lost.load(), 0) << "stores of the other writer undone by the rewrite";
    ASSERT_GT(rewrites, 0) << "out of time";
  }
}

// A call whose bytes run from one page onto the next, the two pages of two
// protections, neither of them the one a write makes: each page gets its own
// back, whether the call is written whole or rewritten where it stands, and
// however its 5 bytes fall on the two pages.
struct PagePair {
  const char* name;
  DWORD first;
  DWORD second;
};

class CrossPageWrite : public testing::TestWithParam<PagePair> {};

TEST_P(CrossPageWrite, GivesEachOfTheTwoPagesBackItsOwnProtection) {
  constexpr std::size_t kPage = 0x1000;
  CodePages pages(2 * kPage, 0);
  for (std::size_t onFirst = 1; onFirst < sizeof(RelativeCall); ++onFirst) {
    for (bool rewrite : {false, true}) {
      SCOPED_TRACE(testing::Message() << onFirst << " bytes on the first page, "
                                      << (rewrite ? "rewritten" : "written"));
      std::size_t offset = kPage - onFirst;
      HostAddress site = pages.address(offset);
      pages.protect(PAGE_READWRITE);
      putCall(pages.at(offset), pages.address(0x100));
      pages.protect(0, kPage, GetParam().first);
      pages.protect(kPage, kPage, GetParam().second);
      ASSERT_EQ(pages.protection(0), GetParam().first);
      ASSERT_EQ(pages.protection(kPage), GetParam().second);

      HostAddress target = pages.address(kPage + 0x100);
      RelativeCall call = relativeCallTo(site, target);
      ASSERT_TRUE(rewrite ? hostProcess().rewriteCall(site, call.displacement)
                          : hostProcess().write(site, &call, sizeof call));
      EXPECT_EQ(pages.protection(0), GetParam().first);
      EXPECT_EQ(pages.protection(kPage), GetParam().second);
      pages.protect(PAGE_READONLY);
      EXPECT_EQ(relativeCallTarget(site, pages.at(offset)), target);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Protections, CrossPageWrite,
    testing::Values(PagePair{"ExecuteReadThenReadOnly", PAGE_EXECUTE_READ, PAGE_READONLY},
                    PagePair{"ReadOnlyThenExecuteRead", PAGE_READONLY, PAGE_EXECUTE_READ},
                    PagePair{"ExecuteReadThenReadWrite", PAGE_EXECUTE_READ, PAGE_READWRITE},
                    PagePair{"ReadWriteThenExecuteRead", PAGE_READWRITE, PAGE_EXECUTE_READ}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace wardrift
