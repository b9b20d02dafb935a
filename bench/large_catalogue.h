// The large catalogue of the benchmarks, the same natively and in the
// simulated host: 20,000 entry lines over a full table of 560 items.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace wardrift {

// The shop file: 600 item names for the table's 560 positions, so one line
// in fifteen names no item, and one line in nineteen gives slot 18, out of
// range.
std::string largeShopFile();

// The item table, name and flag, in position order: item0 to item559, one
// in ten of them not flagged.
std::vector<std::pair<std::string, std::uint8_t>> largeItemTable();

}  // namespace wardrift
