// --check: the notes and the entry lines not taken, as a repository's CI
// reads them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tools/catalogue/json_values.h"
#include "tools/catalogue/shop_reading.h"

namespace wardrift {

// The shop's findings but those of the `ignored` codes, in file order (the
// notes first, then the entry lines not taken), one compiler-style line each,
// "FILE:LINE:COLUMN: warning CODE: message", appended to `text`; how many.
std::size_t writeCheck(const ShopReading& shop, std::span<const std::string_view> ignored,
                       std::string& text);

// The same as JSON members: "ignored", the codes, and "findings".
std::size_t writeCheckJson(const ShopReading& shop, std::span<const std::string_view> ignored,
                           JsonLine& json);

}  // namespace wardrift
