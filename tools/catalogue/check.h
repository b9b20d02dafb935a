// --check: the notes and the entry lines not taken, as a repository's CI
// reads them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/catalogue/shop_reading.h"
#include "tools/common/finding_writers.h"

namespace wardrift {

// The shop's findings but those of the `ignored` codes, in file order: the
// notes first, then the entry lines not taken.
std::vector<Finding> checkedFindings(const ShopReading& shop,
                                     std::span<const std::string_view> ignored);

// One compiler-style line each, "FILE:LINE:COLUMN: warning CODE: message";
// nothing at all for none.
std::string formatCheck(std::span<const Finding> findings);

// {"ignored": [...], "findings": [...]} (README: "--check --json").
Json checkJson(std::span<const Finding> findings, std::span<const std::string_view> ignored);

}  // namespace wardrift
