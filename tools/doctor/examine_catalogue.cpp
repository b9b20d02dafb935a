#include "tools/doctor/examine_catalogue.h"

#include <filesystem>
#include <new>
#include <system_error>

#include "catalogue/byte_source.h"
#include "catalogue/load_catalogue.h"
#include "tools/common/offline_host.h"
#include "tools/common/text_encoding.h"
#include "tools/common/utf8_file.h"
#include "tools/common/whole_file.h"

namespace wardrift::doctor {
namespace {

class CountingObserver final : public CatalogueObserver {
 public:
  explicit CountingObserver(CatalogueFindings& findings) : findings_(findings) {}

  void clothesSectionBegins(std::uint32_t) override { findings_.clothesSection = true; }
  void clothesSectionEnds(std::uint32_t) override {}
  void entryTaken(std::uint32_t, std::uint32_t, const char*, const char*) override {}
  void entryNotTaken(std::uint32_t, EntryRejection, const char*, std::int32_t) override {
    ++findings_.notTaken;
  }

 private:
  CatalogueFindings& findings_;
};

}  // namespace

CatalogueFindings examineCatalogue(const ShopFilePlace& place) {
  CatalogueFindings findings;
  findings.path = place.path;
  findings.pathProblem = place.problem;
  findings.folderLength = place.folderLength;
  if (place.problem != ShopPathProblem::kNone) return findings;
  // Only a file opens for the plug-in on Windows; a folder of that name is no
  // shop file here either (a POSIX system would open it, then fail to read).
  std::error_code error;
  if (!std::filesystem::is_regular_file(openablePath(place.openName), error)) return findings;
  // Read once; the plug-in's reader then reads those bytes as it reads the
  // file. A read that fails part-way gives the reader what came before.
  WholeFile file = readWholeFile(place.openName);
  findings.found = file.failure != WholeFile::Failure::kOpen;
  if (!findings.found) return findings;
  OfflineHost host;  // no item table: every item counts as flagged
  ClothesCatalogue catalogue;
  CountingObserver observer(findings);
  MemoryByteSource source(file.bytes);
  // A catalogue read only in part would count too few clothes.
  if (readCatalogue(source, catalogue, host, &observer) == CatalogueRead::kOutOfMemory) {
    throw std::bad_alloc();
  }
  for (std::size_t row = 0; row < kShuffleSlots.size(); ++row) {
    findings.picks[row] = static_cast<std::uint32_t>(catalogue[kShuffleSlots[row].slot].size());
  }
  // An editor's byte order mark makes the first line's first word another
  // word to the reader.
  TextEncoding encoding = encodingOf(file.bytes);
  findings.byteOrderMark = encoding == TextEncoding::kUtf8WithMark;
  findings.utf16 = encoding == TextEncoding::kUtf16;
  return findings;
}

}  // namespace wardrift::doctor
