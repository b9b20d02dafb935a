#include "tools/doctor/examine_catalogue.h"

#include "catalogue/load_catalogue.h"
#include "tools/common/native_path.h"
#include "tools/common/offline_host.h"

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

CatalogueFindings examineCatalogue(const std::optional<std::string>& path) {
  CatalogueFindings findings;
  if (!path) {
    findings.pathTooLong = true;
    return findings;
  }
  OfflineHost host;  // no item table: every item counts as flagged
  ClothesCatalogue catalogue;
  CountingObserver observer(findings);
  findings.found = loadCatalogueFile(nativePath(*path).c_str(), catalogue, host, &observer) !=
                   CatalogueRead::kNotOpened;
  for (std::size_t row = 0; row < kShuffleSlots.size(); ++row) {
    findings.picks[row] = static_cast<std::uint32_t>(catalogue[kShuffleSlots[row].slot].size());
  }
  return findings;
}

}  // namespace wardrift::doctor
