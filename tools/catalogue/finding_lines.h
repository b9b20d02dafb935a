// Findings as the text forms write them for people.
#pragma once

#include <string>
#include <string_view>

#include "tools/common/finding.h"

namespace wardrift {

// `indent` and the finding's compiler-style line, then, one step further in,
// what to do about it; each line ends with LF.
std::string findingLines(const Finding& finding, std::string_view indent);

}  // namespace wardrift
