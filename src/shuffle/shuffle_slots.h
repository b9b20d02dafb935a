// The eight clothing slots a re-dress sets, in the order it sets them, and
// how one row's outcome is drawn.
#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace wardrift {

struct ShuffleSlot {
  std::uint32_t slot;
  const char* defaultItemName;  // nullptr: the default is the empty pair (0, 0)
  const char* defaultPartName;
  // Takes an entry of its list only one time in kRareEntryOneIn (and then
  // any entry equally likely); its default the other times.
  bool takesEntriesRarely = false;
};

inline constexpr std::array<ShuffleSlot, 8> kShuffleSlots{{
    {0, "player_torso", "torso"},
    {2, "player_legs", "legs"},
    {3, "foot", "feet"},
    {13, nullptr, nullptr},
    {14, nullptr, nullptr},
    {15, nullptr, nullptr},
    {16, nullptr, nullptr},
    {17, nullptr, nullptr, true},
}};

// A row that takes entries rarely takes one at all one time in this many.
inline constexpr std::uint32_t kRareEntryOneIn = 5;

// The index drawn for a row whose list holds `entries` picks: below `entries`
// an entry of the list, equal to it the row's default.
std::uint32_t chooseIndex(const ShuffleSlot& row, std::uint32_t entries, std::mt19937& engine);

// The chances chooseIndex draws with, as whole shares of one total: each
// entry of the list `perEntry`, the default `ofDefault`, out of `total`.
struct IndexShares {
  std::uint64_t perEntry;
  std::uint64_t ofDefault;
  std::uint64_t total;
};
IndexShares indexShares(const ShuffleSlot& row, std::uint64_t entries) noexcept;

}  // namespace wardrift
