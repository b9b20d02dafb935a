// Words a modder most likely meant: one letter or one case away.
#pragma once

#include <string_view>

namespace wardrift {

// Whether `text` becomes `word` by one change of letters, ignoring ASCII
// case: one letter added, left out, replaced, or two neighbours swapped.
bool oneLetterAway(std::string_view text, std::string_view word);

}  // namespace wardrift
