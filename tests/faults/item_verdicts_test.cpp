// The reader's memory of item table verdicts within one read.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/item_verdicts.h"
#include "support/quiet_host.h"

namespace wardrift {
namespace {

TEST(ItemVerdicts, AsksTheHostOnceForAKeyLookedUpAgainAndAgain) {
  QuietHost host;
  host.addItem("hat", 1);
  ItemVerdicts verdicts;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(verdicts.lookup(SubstituteHost::keyOf("hat"), host), ItemLookup::kFlagged);
  }
  EXPECT_EQ(host.lookups, 1);
}

TEST(ItemVerdicts, RemembersEachOfTheThreeVerdicts) {
  QuietHost host;
  host.addItem("hat", 1);
  host.addItem("cap", 0);
  ItemVerdicts verdicts;
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(verdicts.lookup(SubstituteHost::keyOf("hat"), host), ItemLookup::kFlagged);
    EXPECT_EQ(verdicts.lookup(SubstituteHost::keyOf("cap"), host), ItemLookup::kNotFlagged);
    EXPECT_EQ(verdicts.lookup(SubstituteHost::keyOf("wig"), host), ItemLookup::kNotListed);
  }
  EXPECT_EQ(host.lookups, 3);
}

TEST(ItemVerdicts, BeyondItsCapacityEveryKeyStillGetsTheHostsVerdict) {
  // Keys 0 to 2999: every third one in the table (flagged when even), so
  // that keys share places and the memory fills up.
  QuietHost host;
  for (Key key = 0; key < 1680; key += 3) {
    host.itemKeys[host.itemCount] = key;
    host.itemFlags[host.itemCount] = key % 2 == 0 ? 1 : 0;
    ++host.itemCount;
  }
  constexpr int kKeys = 3000;
  ItemVerdicts verdicts;
  for (int pass = 0; pass < 2; ++pass) {
    for (Key key = 0; key < kKeys; ++key) {
      ItemLookup expected =
          findInItemTable(host.itemCount, host.itemKeys.data(), host.itemFlags.data(), key);
      ASSERT_EQ(verdicts.lookup(key, host), expected) << "key " << key << ", pass " << pass;
    }
  }
  // The first pass asks for every key; the second for all it could not keep.
  EXPECT_EQ(host.lookups, 2 * kKeys - static_cast<int>(ItemVerdicts::kCapacity));
}

}  // namespace
}  // namespace wardrift
