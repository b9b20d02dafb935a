// The benchmarks' shop files and item table, the same natively and in the
// simulated host.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace wardrift {

// `lines` entry lines (20,000 for the large file) over 600 item names for
// the table's 560 positions, so one line in fifteen names no item, and one
// line in nineteen gives slot 18, out of range.
std::string largeShopFile(int lines = 20000);

// 20,000 entry lines, each naming an item of its own: the first 560 stand in
// the table, the others in none.
std::string distinctNamesShopFile();

// The item table, name and flag, in position order: item0 to item559, one
// in ten of them not flagged.
std::vector<std::pair<std::string, std::uint8_t>> largeItemTable();

}  // namespace wardrift
