#include "shuffle/redress_player.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "support/catalogue_builder.h"
#include "support/default_dressing.h"
#include "support/game_folder.h"

namespace wardrift {
namespace {

std::optional<std::uint32_t> fixedSeed() noexcept {
  return 424242;
}

int seedFailuresLeft = 0;
std::optional<std::uint32_t> seedFailingAtFirst() noexcept {
  if (seedFailuresLeft > 0) {
    --seedFailuresLeft;
    return std::nullopt;
  }
  return 5;
}

Key keyOf(std::string_view name) {
  return SubstituteHost::keyOf(name);
}

// A host whose executable stands in a fresh folder, with a few flagged items.
class Redress : public testing::Test {
 protected:
  Redress() {
    host.exePath = folder.exePath();
    for (const char* item : {"tee", "vest", "jeans", "cap", "ring", "scarf", "belt"}) {
      host.addItem(item, 1);
    }
  }

  void writeClothes(const std::string& entries) {
    folder.write("section prices\r\nsection Clothes\r\n" + entries + "end\r\n");
  }

  // The (item, part) keys set per slot by the last re-dress.
  std::map<std::uint32_t, std::pair<Key, Key>> slotsSet() const {
    std::map<std::uint32_t, std::pair<Key, Key>> set;
    for (const HostCall& c : host.calls) {
      if (c.routine == HostCall::Routine::kSetClothingSlot) set[c.args[3]] = {c.args[1], c.args[2]};
    }
    return set;
  }

  std::size_t count(HostCall::Routine routine) const {
    std::size_t n = 0;
    for (const HostCall& c : host.calls) n += c.routine == routine ? 1 : 0;
    return n;
  }

  GameFolder folder;
  SubstituteHost host;
  OutfitRandom random{fixedSeed};
};

TEST_F(Redress, WithoutAShopFileSetsTheDefaultsInTableOrderAndRebuilds) {
  redressPlayer(host, random);
  std::vector<HostCall> expected{SubstituteHost::findPlayerCall()};
  for (const HostCall& call : testing_support::defaultDressingCalls()) expected.push_back(call);
  EXPECT_EQ(host.calls, expected);
}

TEST_F(Redress, WithANullClothingDescriptorLeavesThePlayerAsTheyAre) {
  writeClothes("tee a torso 0\r\n");
  host.clothingDescPointer = 0;
  redressPlayer(host, random);
  EXPECT_EQ(host.calls, std::vector<HostCall>{SubstituteHost::findPlayerCall()});
}

TEST_F(Redress, ARandomSourceThatFailsReadsTheShopFileFirstThenSetsNoSlotAndTheNextWorks) {
  writeClothes("tee a torso 0\r\n");
  seedFailuresLeft = 1;
  OutfitRandom failingOnce(seedFailingAtFirst);
  redressPlayer(host, failingOnce);
  // The shop file is read before the random source is asked, and nothing
  // follows the failure.
  EXPECT_EQ(host.calls, (std::vector<HostCall>{SubstituteHost::findPlayerCall(),
                                               SubstituteHost::hashKeyCall("tee"),
                                               SubstituteHost::hashKeyCall("torso")}));

  host.calls.clear();
  redressPlayer(host, failingOnce);
  EXPECT_EQ(count(HostCall::Routine::kSetClothingSlot), 8u);
  EXPECT_EQ(count(HostCall::Routine::kRebuildPlayer), 1u);
}

TEST_F(Redress, HashesNamedDefaultsOnlyForRowsThatFallBack) {
  writeClothes("tee a torso 0\r\n");
  // Draw until slot 0 takes its entry; slots 2 and 3 still fall back.
  for (int i = 0; i < 50; ++i) {
    host.calls.clear();
    redressPlayer(host, random);
    if (slotsSet()[0].first == keyOf("tee")) break;
  }
  ASSERT_EQ(slotsSet()[0], std::make_pair(keyOf("tee"), keyOf("torso")));
  std::vector<HostCall> hashes;
  for (const HostCall& c : host.calls) {
    if (c.routine == HostCall::Routine::kHashKey) hashes.push_back(c);
  }
  using H = SubstituteHost;
  // The reader hashes the entry's item and part; the rows then hash only the
  // defaults of slots 2 and 3.
  std::vector<HostCall> expected{H::hashKeyCall("tee"),         H::hashKeyCall("torso"),
                                 H::hashKeyCall("player_legs"), H::hashKeyCall("legs"),
                                 H::hashKeyCall("foot"),        H::hashKeyCall("feet")};
  EXPECT_EQ(hashes, expected);
}

// Chi-square of observed counts against expected shares.
double chiSquare(const std::map<Key, int>& counts, const std::map<Key, double>& shares, int total) {
  double sum = 0;
  for (const auto& [key, share] : shares) {
    double expected = share * total;
    int seen = counts.count(key) ? counts.at(key) : 0;
    sum += (seen - expected) * (seen - expected) / expected;
  }
  return sum;
}

TEST_F(Redress, DrawsEachOutcomeWithItsChance) {
  // Slot 0: one entry against its named default, half and half. Slot 13: two
  // entries (one written twice) and the empty pair. Slot 17: two entries
  // taken one time in five between them.
  writeClothes(
      "tee a torso 0\r\n"
      "cap a head 13\r\ncap a head 13\r\nring a hand 13\r\n"
      "scarf a neck 17\r\nbelt a waist 17\r\n");
  constexpr int kRedresses = 4000;
  std::map<Key, int> slot0, slot13, slot17;
  for (int i = 0; i < kRedresses; ++i) {
    host.calls.clear();
    redressPlayer(host, random);
    auto set = slotsSet();
    ASSERT_EQ(set.size(), 8u);
    ++slot0[set[0].first];
    ++slot13[set[13].first];
    ++slot17[set[17].first];
  }
  EXPECT_EQ(slot0.size(), 2u);
  EXPECT_LT(chiSquare(slot0, {{keyOf("tee"), 0.5}, {keyOf("player_torso"), 0.5}}, kRedresses),
            10.83);  // 1 degree of freedom, p = 0.001
  EXPECT_EQ(slot13.size(), 3u);
  EXPECT_LT(chiSquare(slot13, {{keyOf("cap"), 0.5}, {keyOf("ring"), 0.25}, {0, 0.25}}, kRedresses),
            13.82);  // 2 degrees of freedom
  EXPECT_EQ(slot17.size(), 3u);
  EXPECT_LT(chiSquare(slot17, {{keyOf("scarf"), 0.1}, {keyOf("belt"), 0.1}, {0, 0.8}}, kRedresses),
            13.82);
}

TEST_F(Redress, NeverSetsTheSlotsOutsideTheTable) {
  writeClothes("tee a torso 1\r\nvest a chest 4\r\njeans a legs 12\r\n");
  redressPlayer(host, random);
  auto set = slotsSet();
  std::vector<std::uint32_t> slots;
  for (const auto& [slot, keys] : set) slots.push_back(slot);
  EXPECT_EQ(slots, (std::vector<std::uint32_t>{0, 2, 3, 13, 14, 15, 16, 17}));
  for (const auto& [slot, keys] : set) {
    EXPECT_NE(keys.first, keyOf("tee"));
    EXPECT_NE(keys.first, keyOf("vest"));
    EXPECT_NE(keys.first, keyOf("jeans"));
  }
}

TEST_F(Redress, ReadsTheShopFileAfreshAtEveryRedress) {
  writeClothes("");
  redressPlayer(host, random);
  EXPECT_EQ(slotsSet()[14], std::make_pair(Key{0}, Key{0}));
  writeClothes("vest a chest 14\r\n");
  bool chosen = false;
  for (int i = 0; i < 50 && !chosen; ++i) {
    host.calls.clear();
    redressPlayer(host, random);
    chosen = slotsSet()[14] == std::make_pair(keyOf("vest"), keyOf("chest"));
  }
  EXPECT_TRUE(chosen);
}

}  // namespace
}  // namespace wardrift
