#include "tools/doctor/examine_shop.h"

#include <algorithm>
#include <new>
#include <vector>

#include "catalogue/byte_source.h"
#include "catalogue/load_catalogue.h"
#include "tools/common/offline_host.h"
#include "tools/common/text_encoding.h"
#include "tools/common/whole_file.h"

namespace wardrift::doctor {
namespace {

// The file itself, piece by piece, for the plug-in's reader: the doctor
// holds no copy of it, whatever its size. It keeps the first bytes, where a
// text's encoding shows.
class OpenFileSource final : public ByteSource {
 public:
  explicit OpenFileSource(std::FILE* file) : file_(file) {}

  std::size_t read(std::span<std::uint8_t> out) override {
    std::size_t got = std::fread(out.data(), 1, out.size(), file_);
    std::size_t kept = std::min(got, kStartBytes - start_.size());
    start_.insert(start_.end(), out.begin(), out.begin() + static_cast<std::ptrdiff_t>(kept));
    return got;
  }
  bool failed() const override { return std::ferror(file_) != 0; }

  std::span<const std::uint8_t> start() const { return start_; }

 private:
  static constexpr std::size_t kStartBytes = 128;  // more than the encoding rule looks at
  std::FILE* file_;
  std::vector<std::uint8_t> start_;
};

// What the doctor counts of what the reader tells.
class ShopCounts final : public CatalogueObserver {
 public:
  explicit ShopCounts(ShopFindings& findings) : findings_(findings) {}

  void clothesSectionBegins(std::uint32_t) override { findings_.clothesSection = true; }
  void clothesSectionEnds(std::uint32_t) override {}
  void entryTaken(std::uint32_t, std::uint32_t, const char*, const char*) override {}
  void entryNotTaken(std::uint32_t, EntryRejection, const char*, std::int32_t) override {
    ++findings_.notTaken;
  }

 private:
  ShopFindings& findings_;
};

}  // namespace

ShopFindings examineShop(const ShopFilePlace& place) {
  ShopFindings findings;
  findings.path = place.path;
  findings.pathTooLong = place.tooLong;
  findings.folderLength = place.folderLength;
  if (place.tooLong) return findings;
  // Only a regular file opens, as only a file opens for the plug-in on
  // Windows. A read that fails part-way gives the reader what came before,
  // as the plug-in's reader would have it.
  RegularFile file = openRegularFile(place.openName);
  if (!file.file) {
    findings.openFailure = whyNotReadable(place.openName);
    return findings;
  }
  findings.found = true;
  OfflineHost host;  // no item table: every item counts as flagged
  ClothesCatalogue catalogue;
  OpenFileSource source(file.file.get());
  ShopCounts counts(findings);
  // A catalogue read only in part would count too few clothes and blame
  // the file.
  if (readCatalogue(source, catalogue, host, &counts) == CatalogueRead::kOutOfMemory) {
    throw std::bad_alloc();
  }
  for (std::size_t row = 0; row < kShuffleSlots.size(); ++row) {
    findings.picks[row] = static_cast<std::uint32_t>(catalogue[kShuffleSlots[row].slot].size());
  }
  // An editor's byte order mark makes the first line's first word another
  // word to the reader.
  TextEncoding encoding = encodingOf(source.start());
  findings.byteOrderMark = encoding == TextEncoding::kUtf8WithMark;
  findings.utf16 = encoding == TextEncoding::kUtf16;
  return findings;
}

}  // namespace wardrift::doctor
