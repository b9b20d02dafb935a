// The game's shop file read by the plug-in's own reader, with every item
// counted as flagged: the real flags exist only in the running game.
#pragma once

#include <optional>
#include <string>

#include "tools/doctor/findings.h"

namespace wardrift::doctor {

// `path` is the shop file the plug-in would open; none when it can open none.
CatalogueFindings examineCatalogue(const std::optional<std::string>& path);

}  // namespace wardrift::doctor
