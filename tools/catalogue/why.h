// --why NAME: every line that names a garment, what became of it, and the
// garment's chance per re-dress.
#pragma once

#include <string>
#include <string_view>

#include "tools/catalogue/shop_reading.h"
#include "tools/common/offline_host.h"

namespace wardrift {

// The lines whose item (first field) or part (third field) is `name`, byte for
// byte, commented-out lines included; each with what the reader did with it,
// its notes and, when taken, its own chance per re-dress. Then, per shuffled
// slot, the chance that a re-dress gives an outcome with that name.
std::string formatWhy(const ShopReading& shop, OfflineHost& host, std::string_view name);

}  // namespace wardrift
