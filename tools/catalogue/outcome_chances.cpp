#include "tools/catalogue/outcome_chances.h"

#include <map>
#include <numeric>

namespace wardrift {
namespace {

// Slot 17 draws an entry at all one time in this many.
constexpr std::uint64_t kSlot17OneIn = 5;
static_assert(kSlot17PickChance == 1.0 / kSlot17OneIn);

struct Weights {
  std::uint64_t perEntry;
  std::uint64_t ofDefault;
  std::uint64_t total;
};

// Each entry and the default as shares of one total, following the draw: a
// uniform index over n + 1 outcomes; for slot 17 an entry only one time in
// five, then uniform over the n entries.
Weights weightsFor(const ShuffleSlot& row, std::uint64_t n) {
  if (row.slot != 17) return {1, 1, n + 1};
  if (n == 0) return {0, 1, 1};
  return {1, n * (kSlot17OneIn - 1), n * kSlot17OneIn};
}

std::uint64_t pairOf(ClothingPick pick) {
  return std::uint64_t{pick.itemKey} << 32 | pick.partKey;
}

}  // namespace

std::vector<OutcomeChance> outcomeChances(const ShuffleSlot& row,
                                          std::span<const ClothingPick> list,
                                          ClothingPick defaultPick) {
  Weights weights = weightsFor(row, list.size());
  std::vector<OutcomeChance> outcomes;
  std::map<std::uint64_t, std::size_t> indexOfPair;
  auto outcomeOf = [&](ClothingPick pick) -> OutcomeChance& {
    auto [it, added] = indexOfPair.try_emplace(pairOf(pick), outcomes.size());
    if (added) outcomes.push_back({pick, 0, false, 0, weights.total});
    return outcomes[it->second];
  };

  for (ClothingPick pick : list) {
    OutcomeChance& outcome = outcomeOf(pick);
    ++outcome.entries;
    outcome.numerator += weights.perEntry;
  }
  OutcomeChance& fallback = outcomeOf(defaultPick);
  fallback.isDefault = true;
  fallback.numerator += weights.ofDefault;

  for (OutcomeChance& outcome : outcomes) {
    std::uint64_t divisor = std::gcd(outcome.numerator, outcome.denominator);
    outcome.numerator /= divisor;
    outcome.denominator /= divisor;
  }
  return outcomes;
}

}  // namespace wardrift
