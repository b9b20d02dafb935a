// An enum's values, each with the one name the reports give it: every name
// written once, in one table per enum.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace wardrift::doctor {

template <typename Enum>
struct Named {
  Enum value;
  std::string_view name;
};

// The name of `value` in `table`; empty when the table leaves it unnamed.
template <typename Enum, std::size_t N>
constexpr std::string_view nameIn(const std::array<Named<Enum>, N>& table, Enum value) {
  for (const Named<Enum>& entry : table) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

}  // namespace wardrift::doctor
