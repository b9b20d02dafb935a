/*
 * Builds the Json values in small helpers, one for each part of the findings, which reportJson
 * gathers into a single object. The two public functions then turn an object into a line of text
 * and end it with a newline. Nothing is examined or kept here: the values come from the finished
 * examination or the error, and the sentences from the catalogue passed in.
 */
#include "tools/doctor/json_report.h"

#include <algorithm>

#include "tools/common/codes.h"
#include "tools/common/exit_codes.h"
#include "tools/common/finding_writers.h"
#include "tools/common/wardrift_version.h"
#include "tools/doctor/examine_image.h"
#include "tools/doctor/examine_install.h"
#include "tools/doctor/hex_address.h"

namespace wardrift::doctor {
namespace {

// An empty text means that there is nothing to tell, so the key stays in the report with null
// instead of "".
Json orNull(std::string_view text) {
  return text.empty() ? Json(nullptr) : Json(text);
}

Json libraryJson(const LibraryFile& library) {
  return {{"path", library.path},
          {"kind", nameIn(kLibraryKindNames, library.kind)},
          {"version", orNull(library.version)},
          {"reason", orNull(library.reason)}};
}

// Adds to the shared library keys whether this copy loads; without copies the result is an empty
// array, not null.
Json pluginCopiesJson(const std::vector<LibraryFile>& copies) {
  Json list = Json::array();
  for (const LibraryFile& copy : copies) {
    Json entry = libraryJson(copy);
    entry["loads"] = loads(copy);
    list.push_back(std::move(entry));
  }
  return list;
}

// Those beside the game, then those in the plug-in folders, where they load nothing.
Json loadersJson(const InstallFindings& install) {
  Json list = Json::array();
  // Pointers to the lists, not copies, so that the address can tell below which list a loader came
  // from.
  for (const auto* loaders : {&install.loaders, &install.loadersElsewhere}) {
    for (const LibraryFile& loader : *loaders) {
      Json entry = libraryJson(loader);
      entry["system_copy"] = isSystemCopy(loader);
      // Place and file must both fit: a loader from loadersElsewhere gets false here even when
      // isLoader accepts it.
      entry["loads_plugins"] = loaders == &install.loaders && isLoader(loader);
      list.push_back(std::move(entry));
    }
  }
  return list;
}

Json shopJson(const ShopFindings& shop) {
  Json picks = Json::object();
  // The row number ties the two tables together: picks[row] belongs to kShuffleSlots[row], so both
  // must keep the same order. The key is the slot's number as text, not the row.
  for (std::size_t row = 0; row < kShuffleSlots.size(); ++row) {
    picks[std::to_string(kShuffleSlots[row].slot)] = shop.picks[row];
  }
  return {{"path", shop.path},
          {"path_problem", shop.pathTooLong ? Json("too-long") : Json(nullptr)},
          {"found", shop.found},
          {"byte_order_mark", shop.byteOrderMark},
          {"utf16", shop.utf16},
          {"clothes_section", shop.clothesSection},
          {"picks", std::move(picks)},
          {"not_taken", shop.notTaken},
          {"open_failure",
           shop.openFailure ? Json(openFailureName(*shop.openFailure)) : Json(nullptr)}};
}

// Lets the report derive a yes or no from the checks' own rows, so that it cannot disagree with
// the findings listed beside it.
bool hasRow(const Examination& examination, std::string_view code) {
  return std::any_of(examination.rows.begin(), examination.rows.end(),
                     [code](const Row& row) { return row.finding.code == code; });
}

Json findingsJson(const Examination& examination, const MessageCatalogue& messages) {
  Json list = Json::array();
  for (const Row& row : examination.rows) list.push_back(findingJson(row.finding, messages));
  return list;
}

// Signature and watched call are written as hex text, 0x14C as "0x0000014C", not as JSON numbers;
// without a watched call the value is null.
Json reportJson(const Examination& examination, const MessageCatalogue& messages) {
  const DoctorFindings& findings = examination.findings;
  const ImageFindings& image = findings.image;
  return {{"doctor_version", kWardriftVersion},
          {"verdict", nameIn(kVerdictNames, examination.verdict)},
          {"exit_code", exitCodeOf(examination.verdict)},
          {"executable", findings.executable},
          {"build", nameIn(kBuildNames, image.build)},
          {"signature", hex32(image.signature)},
          {"tick_site_is_call", image.tickSiteIsCall},
          {"tick_hook_installs", image.tickHookInstalls},
          {"watched_call", image.watchedCall ? Json(hex32(*image.watchedCall)) : Json(nullptr)},
          {"shop_file", shopJson(findings.shop)},
          {"plugin_copies", pluginCopiesJson(findings.install.pluginCopies)},
          {"loaders", loadersJson(findings.install)},
          {"plugin_installed", hasRow(examination, code::kPluginLoads)},
          {"loader_installed", hasRow(examination, code::kLoaderFound)},
          {"files_read", findings.filesRead},
          {"findings", findingsJson(examination, messages)}};
}

}  // namespace

std::string jsonReport(const Examination& examination, const MessageCatalogue& messages) {
  return oneLineJson(reportJson(examination, messages)) + '\n';
}

// Has only these five keys, so a reader must look at the verdict before it asks for build,
// shop_file or the other keys of a full report.
std::string jsonError(const DoctorError& error, const MessageCatalogue& messages) {
  return oneLineJson({{"doctor_version", kWardriftVersion},
                      {"verdict", "error"},
                      {"exit_code", kExitBadInput},
                      {"error", messages.format(error.finding.message)},
                      {"findings", Json::array({findingJson(error.finding, messages)})}}) +
         '\n';
}

}  // namespace wardrift::doctor
