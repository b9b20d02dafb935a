// Outfits drawn from a catalogue exactly as a re-dress draws them.
#pragma once

#include <random>
#include <string>

#include "catalogue/clothes_catalogue.h"
#include "tools/catalogue/file_charset.h"
#include "tools/common/offline_host.h"

namespace wardrift {

// One re-dress: for each shuffled slot in table order, "item/part" of the
// drawn outcome (an entry or the default's names), or "-" for no pick;
// tab-separated, with a final LF. Advances `engine` as the re-dress would.
// Names from a file in `charset` are shown as its text.
std::string drawOutfit(const ClothesCatalogue& catalogue, OfflineHost& host, std::mt19937& engine,
                       Charset charset = Charset::kAscii);

}  // namespace wardrift
