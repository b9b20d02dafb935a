#include "tools/doctor/examine_shop.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "tools/catalogue/shop_reading.h"
#include "tools/common/offline_host.h"
#include "tools/common/utf8_file.h"
#include "tools/common/whole_file.h"

namespace wardrift::doctor {

ShopFindings examineShop(const ShopFilePlace& place) {
  ShopFindings findings;
  findings.path = place.path;
  findings.pathTooLong = place.tooLong;
  findings.folderLength = place.folderLength;
  if (place.tooLong) return findings;
  // Only a file opens for the plug-in on Windows; a folder of that name is no
  // shop file here either (a POSIX system would open it, then fail to read).
  std::error_code error;
  if (!std::filesystem::is_regular_file(openablePath(place.openName), error)) return findings;
  // A read that fails part-way gives the reader what came before, as the
  // plug-in's reader would have it.
  WholeFile file = readWholeFile(place.openName);
  findings.found = file.failure != WholeFile::Failure::kOpen;
  if (!findings.found) return findings;
  OfflineHost host;  // no item table: every item counts as flagged
  // Running out of memory throws: a file read in part would count too few
  // clothes and blame the file.
  ShopReading shop = readShop(place.path, std::move(file.bytes), std::nullopt, host);
  for (std::size_t row = 0; row < kShuffleSlots.size(); ++row) {
    findings.picks[row] =
        static_cast<std::uint32_t>(shop.catalogue[kShuffleSlots[row].slot].size());
  }
  findings.clothesSection = shop.clothesBegin.has_value();
  findings.notTaken = static_cast<std::uint32_t>(std::count_if(
      shop.rows.begin(), shop.rows.end(), [](const PieceRow& row) { return row.notTaken; }));
  // An editor's byte order mark makes the first line's first word another
  // word to the reader.
  findings.byteOrderMark = shop.encoding == TextEncoding::kUtf8WithMark;
  findings.utf16 = shop.encoding == TextEncoding::kUtf16;
  return findings;
}

}  // namespace wardrift::doctor
