// A shop file as the tool examines it: its bytes and line pieces, what the
// plug-in's own reader made of it, and the item table it was read against.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "catalogue/clothes_catalogue.h"
#include "tools/catalogue/item_table_file.h"
#include "tools/catalogue/reading_log.h"
#include "tools/catalogue/shop_text.h"
#include "tools/common/offline_host.h"

namespace wardrift {

struct ShopReading {
  std::vector<std::uint8_t> bytes;
  ShopText text;
  ReadingLog log;
  ClothesCatalogue catalogue;
  std::optional<ItemTable> table;  // none: every item counts as flagged
};

// Gives `host` the table, when there is one, and reads `bytes` with the
// plug-in's reader, the log watching.
ShopReading readShop(std::vector<std::uint8_t> bytes, std::optional<ItemTable> table,
                     OfflineHost& host);

}  // namespace wardrift
