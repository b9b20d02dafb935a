// The values the catalogue tool's JSON objects share.
#pragma once

#include <string_view>

#include "tools/catalogue/outcome_chances.h"
#include "tools/common/finding.h"
#include "tools/common/finding_writers.h"

namespace wardrift {

// {"numerator": N, "denominator": D}, reduced.
Json chanceJson(Chance chance);

// {"line": N, "column": C or null}.
Json placeJson(const Place& place);

// The members every object begins with: tool, version, form and file.
Json formJson(std::string_view form, std::string_view file);

}  // namespace wardrift
