#include "tools/doctor/json_report.h"

#include "tools/doctor/hex_address.h"
#include "tools/doctor/verdict.h"

namespace wardrift::doctor {
namespace {

const char* buildName(HostBuild build) {
  switch (build) {
    case HostBuild::k1001:
      return "1001";
    case HostBuild::k1002:
      return "1002";
    case HostBuild::kUnknown:
      break;
  }
  return "unknown";
}

const char* boolean(bool value) {
  return value ? "true" : "false";
}

}  // namespace

void writeJsonReport(const DoctorFindings& findings, std::ostream& out) {
  const ImageFindings& image = findings.image;
  const CatalogueFindings& catalogue = findings.catalogue;
  // Every text written here is fixed or hex digits: nothing needs escaping.
  out << "{\"build\": \"" << buildName(image.build) << "\", \"signature\": \""
      << hex32(image.signature) << "\", \"watched_call\": ";
  if (image.watchedCall) {
    out << '"' << hex32(*image.watchedCall) << '"';
  } else {
    out << "null";
  }
  out << ", \"tick_site_is_call\": " << boolean(image.tickSiteIsCall)
      << ", \"catalogue\": {\"found\": " << boolean(catalogue.found)
      << ", \"clothes_section\": " << boolean(catalogue.clothesSection) << ", \"picks\": {";
  for (std::size_t row = 0; row < kShuffleSlots.size(); ++row) {
    out << (row == 0 ? "" : ", ") << '"' << kShuffleSlots[row].slot
        << "\": " << catalogue.picks[row];
  }
  out << "}, \"not_taken\": " << catalogue.notTaken
      << "}, \"plugin_present\": " << boolean(findings.pluginPresent) << ", \"verdict\": \""
      << verdictName(decideVerdict(image)) << "\"}\n";
}

}  // namespace wardrift::doctor
