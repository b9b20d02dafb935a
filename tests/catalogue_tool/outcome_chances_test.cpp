/*
 * Compares the exact chances of each outcome of a slot's draw with values worked out by hand, then
 * with the draw itself. The table cases give outcomeChances a list of entries and expect merged
 * outcomes as fractions. The last test counts what chooseIndex returns over many draws and holds
 * the counts against indexShares, so a change to the draw without one to the shares shows up here.
 */
#include "tools/catalogue/outcome_chances.h"

#include <gtest/gtest.h>

#include "support/substitute_host.h"
#include "tools/catalogue/shuffled_slots.h"

namespace wardrift {
namespace {

// The four picks must differ from one another, because entries with equal keys are joined into one
// outcome.
constexpr ClothingPick kA{1, 2};
constexpr ClothingPick kB{3, 4};
constexpr ClothingPick kC{5, 6};
constexpr ClothingPick kD{7, 8};
// Stands for the named default of the case's row in the expected outcomes.
constexpr ClothingPick kNamedDefault{100, 101};
// The default outcome expected for slots 13 and 17 in the cases below.
constexpr ClothingPick kNoPick{0, 0};

// Throws for a slot that is not shuffled, so a wrong number in a case fails that test instead of
// dereferencing null.
const ShuffleSlot& rowOf(std::uint32_t slot) {
  const ShuffleSlot* row = shuffleSlotOf(slot);
  if (row == nullptr) throw std::logic_error("not a shuffled slot");
  return *row;
}

struct ChanceCase {
  const char* name;
  std::uint32_t slot;
  std::vector<ClothingPick> list;
  // Each outcome is written as its pick, how often the list holds it, whether it is the default,
  // and its chance as numerator and denominator. The order counts: outcomes come in order of first
  // appearance, and a default not in the list comes last.
  std::vector<OutcomeChance> expected;
};

// Named in test listings by its case name.
void PrintTo(const ChanceCase& c, std::ostream* os) {
  *os << c.name;
}

class OutcomeChances : public testing::TestWithParam<ChanceCase> {};

TEST_P(OutcomeChances, FollowTheDrawOfTheSlot) {
  const ChanceCase& c = GetParam();
  const ShuffleSlot& row = rowOf(c.slot);
  // The default comes from the row, hashed by the host.
  SubstituteHost host;
  // Swaps the placeholder for the hashed names of the row's default and leaves other picks alone.
  // It is applied to the list as well as to the outcomes, so that a case can list an entry with
  // the very keys of the default.
  auto resolved = [&](ClothingPick pick) {
    if (pick != kNamedDefault || row.defaultItemName == nullptr) return pick;
    return ClothingPick{SubstituteHost::keyOf(row.defaultItemName),
                        SubstituteHost::keyOf(row.defaultPartName)};
  };
  std::vector<OutcomeChance> expected = c.expected;
  for (OutcomeChance& outcome : expected) outcome.pick = resolved(outcome.pick);
  std::vector<ClothingPick> list;
  for (ClothingPick pick : c.list) list.push_back(resolved(pick));
  EXPECT_EQ(outcomeChances(row, list, host), expected);
}

// In slot 2, {kA, kB, kA} and the default make four equal draws: kA has 2/4, expected in lowest
// terms as 1/2, and the others 1/4. An entry equal to the default adds to it, 1/3 + 1/3 = 2/3.
// Slot 17 first gives all entries together 1/5, so five entries have 1/25 each, kA listed twice
// has 2/25, and the default keeps 4/5.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutcomeChances,
    testing::Values(
        ChanceCase{"EachEntryAndTheNamedDefaultEqually",
                   0,
                   {kA, kB},
                   {{kA, 1, false, 1, 3}, {kB, 1, false, 1, 3}, {kNamedDefault, 0, true, 1, 3}}},
        ChanceCase{"OnlyTheDefaultForAnEmptyList", 3, {}, {{kNamedDefault, 0, true, 1, 1}}},
        ChanceCase{"AnEntryListedTwiceIsOneOutcomeOfTwiceTheChance",
                   2,
                   {kA, kB, kA},
                   {{kA, 2, false, 1, 2}, {kB, 1, false, 1, 4}, {kNamedDefault, 0, true, 1, 4}}},
        ChanceCase{"AnEntryWithTheDefaultsKeysJoinsTheDefault",
                   0,
                   {kNamedDefault, kA},
                   {{kNamedDefault, 1, true, 2, 3}, {kA, 1, false, 1, 3}}},
        ChanceCase{"NoPickIsTheDefaultOfTheOtherSlots",
                   13,
                   {kA},
                   {{kA, 1, false, 1, 2}, {kNoPick, 0, true, 1, 2}}},
        ChanceCase{"Slot17WithoutEntriesAlwaysTakesNoPick", 17, {}, {{kNoPick, 0, true, 1, 1}}},
        ChanceCase{"Slot17TakesItsOneEntryOneTimeInFive",
                   17,
                   {kA},
                   {{kA, 1, false, 1, 5}, {kNoPick, 0, true, 4, 5}}},
        ChanceCase{"Slot17SharesOneFifthAmongItsEntries",
                   17,
                   {kA, kB, kC, kD, kA},
                   {{kA, 2, false, 2, 25},
                    {kB, 1, false, 1, 25},
                    {kC, 1, false, 1, 25},
                    {kD, 1, false, 1, 25},
                    {kNoPick, 0, true, 4, 5}}}),
    [](const testing::TestParamInfo<ChanceCase>& param) { return param.param.name; });

// The exact chances are those of the draw itself: over many draws each index
// comes up about as often as its share says.
TEST(IndexShares, AreTheChancesThatChooseIndexDrawsWith) {
  // With 200000 draws the standard deviation of a frequency is at most about 0.0011, so the
  // tolerance of 0.005 is over four times that. The fixed seed makes each run draw the same
  // numbers; fewer draws would need a wider tolerance.
  constexpr int kDraws = 200000;
  // One slot that draws evenly and the one that gives its entries a fifth.
  for (std::uint32_t slot : {0u, 17u}) {
    for (std::uint32_t entries : {0u, 1u, 4u}) {
      const ShuffleSlot& row = rowOf(slot);
      std::mt19937 engine(7);
      // One place for each entry and a last one for the default, whose index equals the number of
      // entries. With an empty list that is index 0.
      std::vector<int> seen(entries + 1);
      for (int i = 0; i < kDraws; ++i) ++seen.at(chooseIndex(row, entries, engine));
      IndexShares shares = indexShares(row, entries);
      for (std::uint32_t index = 0; index <= entries; ++index) {
        // For four entries slot 0 expects 1/5 at each of the five indexes, while slot 17 expects
        // 1/20 for each entry and 4/5 for the default.
        std::uint64_t share = index < entries ? shares.perEntry : shares.ofDefault;
        EXPECT_NEAR(static_cast<double>(seen[index]) / kDraws,
                    static_cast<double>(share) / static_cast<double>(shares.total), 0.005)
            << "slot " << slot << ", " << entries << " entries, index " << index;
      }
    }
  }
}

}  // namespace
}  // namespace wardrift
