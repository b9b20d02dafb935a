#include "tools/catalogue/shop_reading.h"

#include <new>
#include <utility>

#include "catalogue/byte_source.h"
#include "catalogue/load_catalogue.h"

namespace wardrift {

ShopReading readShop(std::vector<std::uint8_t> bytes, std::optional<ItemTable> table,
                     OfflineHost& host) {
  ShopText text(bytes);
  ShopReading reading{std::move(bytes), std::move(text), {}, {}, std::move(table)};
  if (reading.table) host.useItemTable(reading.table->positions, reading.table->itemCount);
  MemoryByteSource source(reading.bytes);
  // Off the host's threads, running out of memory may throw.
  if (readCatalogue(source, reading.catalogue, host, &reading.log) == CatalogueRead::kOutOfMemory) {
    throw std::bad_alloc();
  }
  return reading;
}

}  // namespace wardrift
