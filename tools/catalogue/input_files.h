// FILE and TABLE, from what was given to their bytes: a folder stands for
// the shop file in it, a file that cannot be read is said as it is, and a
// file that is no text is not taken for a shop file.
#pragma once

#include <optional>
#include <string>

#include "tools/catalogue/item_table_file.h"
#include "tools/catalogue/shop_reading.h"
#include "tools/common/offline_host.h"

namespace wardrift {

// The shop file that `given` names: itself, or for a game's folder its
// data/shopping.dat, for a data folder its shopping.dat. An InputError for a
// folder with neither.
std::string shopFileOf(const std::string& given);

// The shop file beside the program at `programPath` (in its folder, or in
// the data folder of the game folder it or its folder's parent is), for a
// double-click with no file; none when there is none.
std::optional<std::string> shopFileBeside(const std::string& programPath);

// TABLE read and parsed; its itemCount `itemCount`, or its positions.
ItemTable readItemTableFile(const std::string& path, std::optional<std::uint32_t> itemCount);

// FILE read with the plug-in's reader against `table`; an InputError for a
// file that cannot be read, is past the size the tool reads, or is no text.
ShopReading readShopFile(const std::string& path, std::optional<ItemTable> table,
                         OfflineHost& host);

}  // namespace wardrift
