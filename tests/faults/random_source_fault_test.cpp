// The random device failing at the first re-dress of the process.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shuffle/redress_player.h"
#include "support/game_folder.h"
#include "support/quiet_host.h"

namespace wardrift {
namespace {

int seedRequests = 0;

// Fails the first request, as a random source with no entropy would.
std::optional<std::uint32_t> seedFailingOnce() noexcept {
  if (++seedRequests == 1) return std::nullopt;
  return 77;
}

TEST(RandomSourceFault, ARedressWithoutASeedSetsNoSlotAndTheNextOneSeedsAndWorks) {
  GameFolder folder;
  folder.write("section prices\nsection Clothes\nhat a hat_part 0\n");
  QuietHost host;
  host.exePath = folder.exePath();
  host.addItem("hat", 1);
  OutfitRandom random(seedFailingOnce);

  redressPlayer(host, random);
  EXPECT_EQ(seedRequests, 1);
  EXPECT_EQ(host.slotsSet, 0);
  EXPECT_EQ(host.rebuilds, 0);
  EXPECT_FALSE(folder.shopFileOpen());

  redressPlayer(host, random);
  EXPECT_EQ(seedRequests, 2);
  EXPECT_EQ(host.slotsSet, 8);
  EXPECT_EQ(host.rebuilds, 1);

  // Seeded once it worked: the engine goes on, it is not seeded again.
  redressPlayer(host, random);
  EXPECT_EQ(seedRequests, 2);
  EXPECT_EQ(host.slotsSet, 16);
}

}  // namespace
}  // namespace wardrift
