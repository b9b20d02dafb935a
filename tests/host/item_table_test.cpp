/*
 * Checks how a key is searched in the item table: the first match below both the count and 560
 * decides, and its flag byte tells flagged from unflagged. The cases fill a SubstituteHost and ask
 * it, while the last test hands its own arrays straight to findInItemTable.
 */
#include <gtest/gtest.h>

#include "support/substitute_host.h"

namespace wardrift {
namespace {

struct LookupCase {
  const char* name;
  std::uint32_t itemCount;
  std::uint32_t position;  // where the searched key stands
  // Any nonzero value counts as flagged: the cases expect kFlagged for 7 as well as for 1.
  std::uint8_t flag;
  ItemLookup expected;
};

void PrintTo(const LookupCase& c, std::ostream* os) {
  *os << c.name;
}

class ItemTableLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(ItemTableLookup, DecidesByTheFirstPositionBelowCountAnd560) {
  const LookupCase& c = GetParam();
  SubstituteHost host;
  host.itemCount = c.itemCount;
  // Written even where the count excludes it: with count 2 and position 2 the key is present, yet
  // only positions 0 and 1 may be searched.
  host.itemKeys[c.position] = 0xC0FFEE;
  host.itemFlags[c.position] = c.flag;
  EXPECT_EQ(host.lookupItem(0xC0FFEE), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemTableLookup,
    testing::Values(
        LookupCase{"CountZeroAcceptsNothing", 0, 0, 1, ItemLookup::kNotListed},
        LookupCase{"FlaggedWithinCount", 3, 2, 7, ItemLookup::kFlagged},
        LookupCase{"UnflaggedWithinCount", 3, 2, 0, ItemLookup::kNotFlagged},
        LookupCase{"PositionAtCountIsOutside", 2, 2, 1, ItemLookup::kNotListed},
        LookupCase{"LastOf560", 560, 559, 1, ItemLookup::kFlagged},
        LookupCase{"TopBitCountStillStopsAt560", 0x80000000u, 559, 1, ItemLookup::kFlagged},
        LookupCase{"AllOnesCountStillStopsAt560", 0xFFFFFFFFu, 300, 1, ItemLookup::kFlagged}),
    [](const auto& param) { return std::string(param.param.name); });

// A search that went on to the flagged duplicate at 5 would answer kFlagged.
TEST(ItemTableLookup, TheFirstPositionHoldingTheKeyDecides) {
  SubstituteHost host;
  host.itemCount = 10;
  host.itemKeys[3] = 42;
  host.itemFlags[3] = 0;
  host.itemKeys[5] = 42;
  host.itemFlags[5] = 1;
  EXPECT_EQ(host.lookupItem(42), ItemLookup::kNotFlagged);
}

TEST(ItemTableLookup, NeverLooksAtPosition560OrBeyond) {
  // A table of 561 keys: the lookup must stop before the last one.
  std::array<Key, 561> keys{};
  // The extra entry matches and is flagged, so a search one step too far gives kFlagged, not a
  // read past the arrays.
  std::array<std::uint8_t, 561> flags{};
  keys[560] = 42;
  flags[560] = 1;
  EXPECT_EQ(findInItemTable(0xFFFFFFFFu, keys.data(), flags.data(), 42), ItemLookup::kNotListed);
}

}  // namespace
}  // namespace wardrift
