// The item table's names, indexed once: where a name stands and which name
// of the table is one letter or case away from another, each in about
// constant time, however long the table.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/catalogue/item_table_file.h"

namespace wardrift {

class TableNames {
 public:
  // Views the names of `positions`, whose elements must stay where they are
  // (the vector may move).
  explicit TableNames(const ItemTableLines& positions);

  // The positions (from 1) that hold `name` exactly, in table order.
  std::vector<std::uint32_t> positionsOf(std::string_view name) const;

  // The first name in table order that is another name than `text` but one
  // letter or only ASCII case away from it (isNearName).
  std::optional<std::string_view> nearName(std::string_view text) const;

 private:
  using Key = std::pair<std::uint64_t, std::uint32_t>;  // a hash and a position's index

  std::vector<std::pair<std::string_view, std::uint32_t>> byName_;  // sorted
  // Hashes of each name in small letters, and of it with one letter left
  // out: two names one change apart share one of them.
  std::vector<Key> whole_;
  std::vector<Key> shortened_;
  std::span<const ItemTableLines::value_type> positions_;
};

}  // namespace wardrift
