// A field of the shop file as the report shows it: a long one shortened.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wardrift {

inline constexpr std::size_t kShownFieldBytes = 40;

// The field as it stands; past kShownFieldBytes, its first kShownFieldBytes
// bytes, "..." and its length, e.g. "aaaa...(511 bytes)".
std::string shownField(std::string_view field);

}  // namespace wardrift
