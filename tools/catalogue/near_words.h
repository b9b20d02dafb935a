// Words a modder most likely meant: one letter or one case away.
#pragma once

#include <string_view>

namespace wardrift {

// Whether `a` and `b` are the same but for the case of ASCII letters, as the
// reader compares section names.
bool sameIgnoringAsciiCase(std::string_view a, std::string_view b);

// Whether `text` becomes `word` by one change of letters, ignoring ASCII
// case: one letter added, left out, replaced, or two neighbours swapped.
bool oneLetterAway(std::string_view text, std::string_view word);

// Whether `text` is another name than `name` but one letter or only ASCII
// case away from it: what a typo or a shift key makes of a name.
bool isNearName(std::string_view text, std::string_view name);

}  // namespace wardrift
