#include "tools/doctor/examine_shop.h"

#include <algorithm>

#include "tools/catalogue/shop_reading.h"
#include "tools/common/offline_host.h"
#include "tools/common/whole_file.h"

namespace wardrift::doctor {

ShopFindings examineShop(const ShopFilePlace& place) {
  ShopFindings findings;
  findings.path = place.path;
  findings.pathTooLong = place.tooLong;
  findings.folderLength = place.folderLength;
  if (place.tooLong) return findings;
  // Only a regular file is read, as only a file opens for the plug-in on
  // Windows. A read that fails part-way gives the reader what came before,
  // as the plug-in's reader would have it.
  WholeFile file = readWholeFile(place.openName);
  if (file.failure == WholeFile::Failure::kOpen) {
    findings.openFailure = whyNotReadable(place.openName);
    return findings;
  }
  findings.found = true;
  OfflineHost host;  // no item table: every item counts as flagged
  // Running out of memory throws: a file read in part would count too few
  // clothes and blame the file.
  ShopReading shop = readShop(place.path, std::move(file.bytes), std::nullopt, host);
  for (std::size_t row = 0; row < kShuffleSlots.size(); ++row) {
    findings.picks[row] =
        static_cast<std::uint32_t>(shop.catalogue[kShuffleSlots[row].slot].size());
  }
  findings.clothesSection = shop.clothesBegin.has_value();
  findings.notTaken = static_cast<std::uint32_t>(
      std::count_if(shop.rows.begin(), shop.rows.end(),
                    [](const PieceRow& row) { return row.notTaken().has_value(); }));
  // An editor's byte order mark makes the first line's first word another
  // word to the reader.
  findings.byteOrderMark = shop.encoding == TextEncoding::kUtf8WithMark;
  findings.utf16 = shop.encoding == TextEncoding::kUtf16;
  return findings;
}

}  // namespace wardrift::doctor
