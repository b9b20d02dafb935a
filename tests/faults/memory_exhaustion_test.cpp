// A re-dress under memory exhaustion, one allocation at a time, and what a
// re-dress keeps in memory. This program has its own reader's memory (the
// read block and the picks lists) and its own operator new
// (counting_memory.cpp); the reader's memory fails the request it is told to.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/clothes_catalogue.h"
#include "counting_memory.h"
#include "shuffle/redress_player.h"
#include "support/game_folder.h"
#include "support/quiet_host.h"

namespace wardrift {
namespace {

constexpr std::string_view kHeader = "section prices\nsection Clothes\n";

class MemoryExhaustion : public testing::Test {
 protected:
  MemoryExhaustion() {
    host.exePath = folder.exePath();
    for (const char* item : {"hat", "coat", "boots", "gloves"}) host.addItem(item, 1);
    host.addItem("cap", 0);
  }

  // A shop file with `accepted` entry lines that count and `rejected` lines
  // that do not (an unflagged item, an unknown item, a bad slot, too few
  // fields, a comment).
  void writeShopFile(int accepted, int rejected) {
    std::string text(kHeader);
    const char* kept[] = {"hat a hat_part 0\n", "coat a coat_part 2\n", "boots a boot_part 3\n",
                          "gloves a glove_part 13\n"};
    const char* dropped[] = {"cap a cap_part 0\n", "scarf a scarf_part 2\n", "hat a hat_part 18\n",
                             "hat a\n", "# hat a hat_part 0\n"};
    for (int i = 0; i < accepted; ++i) text += kept[i % 4];
    for (int i = 0; i < rejected; ++i) text += dropped[i % 5];
    folder.write(text);
  }

  // The most bytes live at once during one re-dress, beyond those live before it.
  std::size_t peakOfRedress(OutfitRandom& random) {
    std::size_t before = counting_memory::lists().live;
    counting_memory::arm(0);
    redressPlayer(host, random);
    counting_memory::disarm();
    return counting_memory::lists().peak - before;
  }

  GameFolder folder;
  QuietHost host;
};

TEST_F(MemoryExhaustion, FailingEachAllocationInTurnSetsNoSlotAndKeepsNothing) {
  writeShopFile(40, 10);
  std::size_t failAt = 1;
  for (;; ++failAt) {
    // A fresh random source each time: its creation and seeding are part of
    // the first re-dress, and their allocations are failed in turn too.
    OutfitRandom random(seedFromSystem);
    host.slotsSet = host.rebuilds = 0;
    std::size_t before = counting_memory::lists().live;
    counting_memory::arm(failAt);
    redressPlayer(host, random);
    counting_memory::disarm();
    std::size_t after = counting_memory::lists().live;
    if (!counting_memory::failed()) break;
    SCOPED_TRACE("allocation " + std::to_string(failAt) + " failed");
    EXPECT_EQ(host.slotsSet, 0);
    EXPECT_EQ(host.rebuilds, 0);
    EXPECT_EQ(after, before);
    EXPECT_FALSE(folder.shopFileOpen());
  }
  // The run that no failure reached is a whole re-dress, and there were
  // allocations to fail before it.
  EXPECT_EQ(host.slotsSet, 8);
  EXPECT_EQ(host.rebuilds, 1);
  EXPECT_GT(failAt, 1u);
  std::printf("a re-dress of this file makes %zu allocations; each one failed in turn\n",
              failAt - 1);
}

TEST_F(MemoryExhaustion, ARedressAllocatesOnlyTheReadersMemoryAndNeverThroughOperatorNew) {
  // Nothing on the host's thread may throw: the reader's memory (its read
  // block and the lists) is a checked result, and nothing else is allocated.
  writeShopFile(40, 10);
  OutfitRandom random(seedFromSystem);
  counting_memory::arm(0);
  redressPlayer(host, random);
  counting_memory::disarm();
  EXPECT_EQ(host.slotsSet, 8);
  EXPECT_GT(counting_memory::lists().requests, 0u);
  EXPECT_EQ(counting_memory::newed().requests, 0u);
}

TEST_F(MemoryExhaustion, ARedressAfterAFailedOneWorks) {
  writeShopFile(8, 0);
  OutfitRandom random(seedFromSystem);
  counting_memory::arm(1);
  redressPlayer(host, random);
  counting_memory::disarm();
  ASSERT_TRUE(counting_memory::failed());
  ASSERT_EQ(host.slotsSet, 0);
  redressPlayer(host, random);
  EXPECT_EQ(host.slotsSet, 8);
  EXPECT_EQ(host.rebuilds, 1);
}

TEST_F(MemoryExhaustion, PeakMemoryGrowsWithAcceptedEntriesAndNotWithRejectedLines) {
  OutfitRandom random(seedFromSystem);
  ASSERT_NE(random.engine(), nullptr);  // seeded before measuring: once per process

  writeShopFile(10, 0);
  std::size_t few = peakOfRedress(random);
  writeShopFile(10, 20000);
  std::size_t fewAmongManyRejected = peakOfRedress(random);
  writeShopFile(10000, 0);
  std::size_t many = peakOfRedress(random);

  std::printf(
      "peak bytes of a re-dress: 10 entries %zu, 10 entries among 20000 rejected lines "
      "%zu, 10000 entries %zu\n",
      few, fewAmongManyRejected, many);
  EXPECT_EQ(fewAmongManyRejected, few);
  // 10000 picks of 8 bytes spread over four lists must show.
  EXPECT_GE(many, few + 10000 * sizeof(ClothingPick));
}

}  // namespace
}  // namespace wardrift
