#include "tools/catalogue/outcome_chances.h"

#include <gtest/gtest.h>

namespace wardrift {
namespace {

constexpr ClothingPick kA{1, 2};
constexpr ClothingPick kB{3, 4};
constexpr ClothingPick kC{5, 6};
constexpr ClothingPick kD{7, 8};
constexpr ClothingPick kNamedDefault{100, 101};
constexpr ClothingPick kNoPick{0, 0};

const ShuffleSlot& rowOf(std::uint32_t slot) {
  for (const ShuffleSlot& row : kShuffleSlots) {
    if (row.slot == slot) return row;
  }
  throw std::logic_error("not a shuffled slot");
}

struct ChanceCase {
  const char* name;
  std::uint32_t slot;
  std::vector<ClothingPick> list;
  ClothingPick defaultPick;
  std::vector<OutcomeChance> expected;
};

// Named in test listings by its case name.
void PrintTo(const ChanceCase& c, std::ostream* os) {
  *os << c.name;
}

class OutcomeChances : public testing::TestWithParam<ChanceCase> {};

TEST_P(OutcomeChances, FollowTheDrawOfTheSlot) {
  const ChanceCase& c = GetParam();
  EXPECT_EQ(outcomeChances(rowOf(c.slot), c.list, c.defaultPick), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutcomeChances,
    testing::Values(
        ChanceCase{"EachEntryAndTheNamedDefaultEqually",
                   0,
                   {kA, kB},
                   kNamedDefault,
                   {{kA, 1, false, 1, 3}, {kB, 1, false, 1, 3}, {kNamedDefault, 0, true, 1, 3}}},
        ChanceCase{
            "OnlyTheDefaultForAnEmptyList", 3, {}, kNamedDefault, {{kNamedDefault, 0, true, 1, 1}}},
        ChanceCase{"AnEntryListedTwiceIsOneOutcomeOfTwiceTheChance",
                   2,
                   {kA, kB, kA},
                   kNamedDefault,
                   {{kA, 2, false, 1, 2}, {kB, 1, false, 1, 4}, {kNamedDefault, 0, true, 1, 4}}},
        ChanceCase{"AnEntryWithTheDefaultsKeysJoinsTheDefault",
                   0,
                   {kNamedDefault, kA},
                   kNamedDefault,
                   {{kNamedDefault, 1, true, 2, 3}, {kA, 1, false, 1, 3}}},
        ChanceCase{"NoPickIsTheDefaultOfTheOtherSlots",
                   13,
                   {kA},
                   kNoPick,
                   {{kA, 1, false, 1, 2}, {kNoPick, 0, true, 1, 2}}},
        ChanceCase{
            "Slot17WithoutEntriesAlwaysTakesNoPick", 17, {}, kNoPick, {{kNoPick, 0, true, 1, 1}}},
        ChanceCase{"Slot17TakesItsOneEntryOneTimeInFive",
                   17,
                   {kA},
                   kNoPick,
                   {{kA, 1, false, 1, 5}, {kNoPick, 0, true, 4, 5}}},
        ChanceCase{"Slot17SharesOneFifthAmongItsEntries",
                   17,
                   {kA, kB, kC, kD, kA},
                   kNoPick,
                   {{kA, 2, false, 2, 25},
                    {kB, 1, false, 1, 25},
                    {kC, 1, false, 1, 25},
                    {kD, 1, false, 1, 25},
                    {kNoPick, 0, true, 4, 5}}}),
    [](const testing::TestParamInfo<ChanceCase>& param) { return param.param.name; });

}  // namespace
}  // namespace wardrift
