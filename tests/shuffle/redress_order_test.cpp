// When a re-dress takes its seed, told against the host's calls: the random
// source is created only once the shop file has been read whole and closed,
// and before the first slot is set.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "shuffle/redress_player.h"
#include "support/game_folder.h"
#include "support/substitute_host.h"

namespace wardrift {
namespace {

using H = SubstituteHost;

// What had happened when the random source asked for its seed.
struct SeedTaking {
  std::vector<HostCall> hostCallsBefore;  // in this re-dress
  bool shopFileOpen;

  bool operator==(const SeedTaking&) const = default;
};

void PrintTo(const SeedTaking& taking, std::ostream* out) {
  *out << (taking.shopFileOpen ? "shop file open;" : "shop file closed;");
  for (const HostCall& call : taking.hostCallsBefore) *out << ' ' << describe(call);
}

class RedressOrder : public testing::Test {
 protected:
  RedressOrder() {
    host.exePath = folder.exePath();
    host.addItem("tee", 1);
    host.addItem("cap", 1);
    folder.write("section prices\r\nsection Clothes\r\ntee a torso 0\r\ncap a head 13\r\nend\r\n");
    running = this;
  }
  ~RedressOrder() override { running = nullptr; }

  // Notes the moment and gives a seed, or none while failures are left.
  static std::optional<std::uint32_t> watchedSeed() noexcept {
    RedressOrder& test = *running;
    test.takings.push_back({test.host.calls, test.folder.shopFileOpen()});
    if (test.seedFailuresLeft > 0) {
      --test.seedFailuresLeft;
      return std::nullopt;
    }
    return 31337;
  }

  // The calls of one re-dress up to its seed: the player, then the whole
  // shop file's entries, item and part of each.
  static SeedTaking afterTheRead() {
    return {{H::findPlayerCall(), H::hashKeyCall("tee"), H::hashKeyCall("torso"),
             H::hashKeyCall("cap"), H::hashKeyCall("head")},
            false};
  }

  // The test the seed source notes for: a seed source takes no context.
  static inline RedressOrder* running = nullptr;

  GameFolder folder;
  SubstituteHost host;
  int seedFailuresLeft = 0;
  std::vector<SeedTaking> takings;
};

TEST_F(RedressOrder, TheFirstReDressTakesItsSeedAfterTheShopFileIsReadAndBeforeAnySlot) {
  OutfitRandom random(watchedSeed);
  redressPlayer(host, random);
  EXPECT_EQ(takings, std::vector<SeedTaking>{afterTheRead()});
  // No slot had been set by then; the re-dress went on to the rebuild.
  EXPECT_EQ(host.calls.back(), H::rebuildPlayerCall());
}

TEST_F(RedressOrder, AfterASeedThatFailedTheNextReDressReadsTheShopFileAgainBeforeItsSeed) {
  seedFailuresLeft = 1;
  OutfitRandom random(watchedSeed);
  redressPlayer(host, random);
  EXPECT_EQ(host.calls, afterTheRead().hostCallsBefore) << "nothing follows the failed seed";

  host.calls.clear();
  redressPlayer(host, random);
  EXPECT_EQ(takings, (std::vector<SeedTaking>{afterTheRead(), afterTheRead()}));
}

}  // namespace
}  // namespace wardrift
