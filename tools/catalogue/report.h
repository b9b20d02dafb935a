// The readable report: what the reader made of each line of a shop file, the
// notes on it, and the chance of every outcome of the eight shuffled slots.
#pragma once

#include <string>

#include "tools/catalogue/shop_reading.h"
#include "tools/common/offline_host.h"

namespace wardrift {

// `host` names the keys, and gives the named defaults their keys.
std::string formatReport(const ShopReading& shop, OfflineHost& host);

// The notes and the entry lines not taken, one a line that begins with its
// place as FILE:LINE:; nothing at all for a clean file.
std::string formatCheck(const ShopReading& shop);

// Why an entry line was not taken, e.g. "item x is not flagged in the item
// table (slot 13)"; for an item not in the table, a name of the table one
// letter or case away, when there is one.
std::string rejectionText(const ShopReading& shop, const NotTakenEntry& entry);

}  // namespace wardrift
