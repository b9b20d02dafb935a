// A second shop file reader, written plainly from the file's rules and
// sharing nothing with the plug-in's reader: the differential target demands
// that both give the same catalogue for every input.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace wardrift::plain {

// The host item table as the plain reader sees it: a count and the positions.
struct ItemTable {
  std::uint32_t count;
  std::span<const std::uint32_t> keys;
  std::span<const std::uint8_t> flags;
};

// What the table says of a key: the first of its first min(count, 560)
// positions that holds the key decides.
enum class Listing { kNotListed, kNotFlagged, kFlagged };
Listing lookUp(const ItemTable& items, std::uint32_t key);

using KeyFunction = std::function<std::uint32_t(const std::string&)>;

// Per slot 0 to 17, the (item key, part key) pairs taken, in file order.
using Catalogue = std::array<std::vector<std::pair<std::uint32_t, std::uint32_t>>, 18>;

// Reads the file's bytes as they lie on disk.
Catalogue readShopFile(std::span<const std::uint8_t> bytes, const ItemTable& items,
                       const KeyFunction& keyOf);

}  // namespace wardrift::plain
