// The chance of every outcome of one shuffled slot, as exact fractions.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "catalogue/clothes_catalogue.h"
#include "host/host_game.h"
#include "shuffle/shuffle_slots.h"

namespace wardrift {

struct Chance {
  std::uint64_t numerator;
  std::uint64_t denominator;  // reduced with the numerator

  bool operator==(const Chance&) const = default;
};

// The sum, reduced.
Chance operator+(Chance a, Chance b);

// A chance as the tool writes it: its fraction ("2/15") and its percentage
// with two decimals ("13.33%").
struct ChanceText {
  std::string fraction;
  std::string percent;
};
ChanceText chanceText(Chance chance);

struct OutcomeChance {
  ClothingPick pick;
  std::uint32_t entries;  // how many list entries give this pick
  bool isDefault;         // whether the row's default gives it too
  std::uint64_t numerator;
  std::uint64_t denominator;  // the fraction is reduced

  Chance chance() const { return {numerator, denominator}; }
  bool operator==(const OutcomeChance&) const = default;
};

// One outcome per distinct pair of keys, in the order of first appearance
// (list entries in file order, then the default). Entries with the same keys,
// and an entry with the keys of the default, are one outcome: the host cannot
// tell them apart. The row's default is asked of `host` as a re-dress asks.
std::vector<OutcomeChance> outcomeChances(const ShuffleSlot& row,
                                          std::span<const ClothingPick> list, HostGame& host);

// The chance that one particular entry of a list of `entries` is drawn.
Chance oneEntryChance(const ShuffleSlot& row, std::uint64_t entries);

}  // namespace wardrift
