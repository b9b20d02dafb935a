// The catalogue alone, one pick a line.
#pragma once

#include <string>

#include "catalogue/clothes_catalogue.h"
#include "tools/common/offline_host.h"

namespace wardrift {

// "slot<TAB>item<TAB>part" for every pick, slots 0 to 17 in order and file
// order within a slot.
std::string formatPicks(const ClothesCatalogue& catalogue, const OfflineHost& host);

}  // namespace wardrift
