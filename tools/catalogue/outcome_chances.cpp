#include "tools/catalogue/outcome_chances.h"

#include <cstdio>
#include <map>
#include <numeric>

#include "shuffle/slot_outcome.h"

namespace wardrift {
namespace {

Chance reduced(std::uint64_t numerator, std::uint64_t denominator) {
  std::uint64_t divisor = std::gcd(numerator, denominator);
  return {numerator / divisor, denominator / divisor};
}

// Packs both keys into one map key; widening before the shift keeps the item's bits.
std::uint64_t pairOf(ClothingPick pick) {
  return std::uint64_t{pick.itemKey} << 32 | pick.partKey;
}

}  // namespace

Chance operator+(Chance a, Chance b) {
  return reduced(a.numerator * b.denominator + b.numerator * a.denominator,
                 a.denominator * b.denominator);
}

Chance oneEntryChance(const ShuffleSlot& row, std::uint64_t entries) {
  IndexShares weights = indexShares(row, entries);
  return reduced(weights.perEntry, weights.total);
}

std::vector<OutcomeChance> outcomeChances(const ShuffleSlot& row,
                                          std::span<const ClothingPick> list, HostGame& host) {
  IndexShares weights = indexShares(row, list.size());
  std::vector<OutcomeChance> outcomes;
  std::map<std::uint64_t, std::size_t> indexOfPair;
  auto outcomeFor = [&](ClothingPick pick) -> OutcomeChance& {
    auto [it, added] = indexOfPair.try_emplace(pairOf(pick), outcomes.size());
    if (added) outcomes.push_back({pick, 0, false, 0, weights.total});
    return outcomes[it->second];
  };

  for (ClothingPick pick : list) {
    OutcomeChance& outcome = outcomeFor(pick);
    ++outcome.entries;
    outcome.numerator += weights.perEntry;
  }
  auto defaultIndex = static_cast<std::uint32_t>(list.size());
  OutcomeChance& fallback = outcomeFor(outcomeOf(row, list, defaultIndex, host));
  fallback.isDefault = true;
  fallback.numerator += weights.ofDefault;

  for (OutcomeChance& outcome : outcomes) {
    Chance chance = reduced(outcome.numerator, outcome.denominator);
    outcome.numerator = chance.numerator;
    outcome.denominator = chance.denominator;
  }
  return outcomes;
}

ChanceText chanceText(Chance chance) {
  char percent[32];
  std::snprintf(
      percent, sizeof percent, "%.2f%%",
      100.0 * static_cast<double>(chance.numerator) / static_cast<double>(chance.denominator));
  return {std::to_string(chance.numerator) + "/" + std::to_string(chance.denominator), percent};
}

}  // namespace wardrift
