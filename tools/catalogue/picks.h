// The catalogue alone, one pick a line.
#pragma once

#include <string>

#include "catalogue/clothes_catalogue.h"
#include "tools/catalogue/file_charset.h"
#include "tools/catalogue/output.h"
#include "tools/common/offline_host.h"

namespace wardrift {

// "slot<TAB>item<TAB>part" for every pick, slots 0 to 17 in order and file
// order within a slot.
// Names from a file in `charset` are shown as its text.
void writePicks(const ClothesCatalogue& catalogue, const OfflineHost& host, Output& output,
                Charset charset = Charset::kAscii);

}  // namespace wardrift
