/*
 * Checks that an OutfitRandom builds its engine on first use from the seed function it was given,
 * keeps that engine, and tries again after a seed that failed. The seed functions count their
 * calls in seedsDrawn and return known seeds, so a test can compare the engine's output with a
 * reference std::mt19937.
 */
#include "shuffle/outfit_random.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace wardrift {
namespace {

// Global because a seed function takes no context, and atomic because it may be called from
// several threads. Tests that use it set it to 0 first.
std::atomic<int> seedsDrawn{0};

std::optional<std::uint32_t> countedSeed() noexcept {
  ++seedsDrawn;
  return 77;
}

// The first request gets nothing, as from a random source without entropy.
std::optional<std::uint32_t> failingOnceSeed() noexcept {
  // The old value is compared: the first call sees 0 and fails, the second sees 1 and succeeds.
  // Failed requests are counted as well.
  if (seedsDrawn++ == 0) return std::nullopt;
  return 78;
}

TEST(OutfitRandom, IsCreatedOnceAndGoesOnWhereItLeftOff) {
  seedsDrawn = 0;
  OutfitRandom random(countedSeed);
  EXPECT_EQ(seedsDrawn, 0);  // nothing is seeded before the first use
  std::mt19937 reference(77u);
  std::uint32_t first = (*random.engine())();
  // An engine created anew would repeat the first output here instead of matching the reference's
  // second.
  std::uint32_t second = (*random.engine())();
  EXPECT_EQ(first, reference());
  EXPECT_EQ(second, reference());
  EXPECT_EQ(seedsDrawn, 1);
}

TEST(OutfitRandom, TriesTheWholeCreationAgainAfterAFailedOne) {
  seedsDrawn = 0;
  OutfitRandom random(failingOnceSeed);
  EXPECT_EQ(random.engine(), nullptr);
  std::mt19937 reference(78u);
  EXPECT_EQ((*random.engine())(), reference());
  EXPECT_EQ(seedsDrawn, 2);
}

// The pause keeps the creation open long enough for the other threads to arrive during it.
std::optional<std::uint32_t> slowSeed() noexcept {
  ++seedsDrawn;
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return 79;
}

std::optional<std::uint32_t> slowFailingOnceSeed() noexcept {
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  if (seedsDrawn++ == 0) return std::nullopt;
  return 80;
}

TEST(OutfitRandom, ThreadsAskingTogetherShareOneCreation) {
  seedsDrawn = 0;
  OutfitRandom random(slowSeed);
  std::vector<std::thread> threads;
  std::vector<std::mt19937*> seen(8);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // Each thread writes only its own element of a vector that is already full size, so no lock is
    // needed; i is copied because the loop changes it.
    threads.emplace_back([&, i] { seen[i] = random.engine(); });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(seedsDrawn, 1);
  for (auto* engine : seen) EXPECT_EQ(engine, seen[0]);
}

TEST(OutfitRandom, AWaitingThreadTriesAgainWhenTheCreationItWaitedForFails) {
  seedsDrawn = 0;
  OutfitRandom random(slowFailingOnceSeed);
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  std::vector<std::mt19937*> seen(8, nullptr);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    threads.emplace_back([&, i] {
      seen[i] = random.engine();
      if (seen[i] == nullptr) ++failures;
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(seedsDrawn, 2);
  // Only the thread whose creation failed gets null; of the other seven, one creates the engine
  // with the second seed and the rest share it.
  EXPECT_EQ(failures, 1);
  std::mt19937 reference(80u);
  // The threads took the pointer without drawing, so the engine is still at its first output.
  EXPECT_EQ((*random.engine())(), reference());
}

TEST(OutfitRandom, TheProcessEngineIsOneInstance) {
  EXPECT_EQ(&outfitRandom(), &outfitRandom());
  EXPECT_EQ(outfitRandom().engine(), outfitRandom().engine());
  // Needed beside the line above, since two null pointers would compare equal too.
  EXPECT_NE(outfitRandom().engine(), nullptr);
}

}  // namespace
}  // namespace wardrift
