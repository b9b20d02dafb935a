// --check: the notes and the entry lines not taken, as a repository's CI
// reads them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tools/catalogue/json_values.h"
#include "tools/catalogue/output.h"
#include "tools/catalogue/shop_reading.h"

namespace wardrift {

// How many findings --check tells, before it writes them: its exit status.
std::size_t checkedCount(const ShopReading& shop, std::span<const std::string_view> ignored);

// The shop's findings but those of the `ignored` codes, in file order (the
// notes first, then the entry lines not taken), one compiler-style line each,
// "FILE:LINE:COLUMN: warning CODE: message", written to `output`; how many.
std::size_t writeCheck(const ShopReading& shop, std::span<const std::string_view> ignored,
                       Output& output);

// The same as JSON members: "ignored", the codes, and "findings".
std::size_t writeCheckJson(const ShopReading& shop, std::span<const std::string_view> ignored,
                           JsonLine& json);

}  // namespace wardrift
