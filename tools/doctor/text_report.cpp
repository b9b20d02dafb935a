#include "tools/doctor/text_report.h"

#include <string>

#include "host/host_addresses.h"
#include "tools/doctor/game_folder.h"
#include "tools/doctor/hex_address.h"
#include "tools/doctor/verdict.h"

namespace wardrift::doctor {
namespace {

void good(std::ostream& out, const std::string& what) {
  out << "  [ok] " << what << '\n';
}

void bad(std::ostream& out, const std::string& what, const std::string& todo) {
  out << "  [!!] " << what << "\n       what to do: " << todo << '\n';
}

void headline(const DoctorFindings& findings, std::ostream& out) {
  const ImageFindings& image = findings.image;
  switch (decideVerdict(image)) {
    case Verdict::kReady:
      out << (findings.pluginPresent ? "ready: the player"
                                     : "ready once wardrift.asi is installed: the player")
          << " will be re-dressed 90 ticks after each watched call\n";
      return;
    case Verdict::kNoTick:
      out << "will not re-dress: "
          << (tickEventSupported(image.build) ? "the tick site holds no call"
                                              : "this build of the game is not supported")
          << ", so the tick hook won't install\n";
      return;
    case Verdict::kNoRedress:
      out << "will not re-dress: the watched call was not found, so no re-dress will ever be "
             "armed\n";
      return;
  }
}

void buildCheck(const ImageFindings& image, std::ostream& out) {
  std::string signature =
      "signature " + hex32(image.signature) + " at " + hex32(host::kBuildSignatureAddress);
  switch (image.build) {
    case HostBuild::k1001:
      return good(out, "build 1001 (" + signature + ")");
    case HostBuild::k1002:
      return good(out, "build 1002 (" + signature + ")");
    case HostBuild::kUnknown:
      return bad(out, "unknown build (" + signature + "): the tick hook won't install",
                 "Wardrift supports builds 1001 and 1002 only; use the game's executable of "
                 "one of those builds, unmodified");
  }
}

void tickSiteCheck(const ImageFindings& image, std::ostream& out) {
  std::string site = "the tick site " + hex32(host::kTickSite);
  if (image.tickSiteIsCall) return good(out, site + " holds a call for the tick hook");
  bad(out, site + " holds no call: the tick hook won't install",
      "this executable has been changed there; restore the game's original executable");
}

void watchedCallCheck(const ImageFindings& image, std::ostream& out) {
  if (image.watchedCall) {
    return good(out,
                "watched call found at " + hex32(*image.watchedCall) + ": it will be redirected");
  }
  bad(out,
      "no watched call in the " + std::to_string(host::kScanRegionSize) + " bytes from " +
          hex32(host::kScanRegion) + ": no re-dress will ever be armed",
      "this executable's code differs there from builds 1001 and 1002; restore the game's "
      "original executable");
}

void catalogueCheck(const CatalogueFindings& catalogue, std::ostream& out) {
  std::string file(shopFileName());
  const std::string onlyDefaults = ": only default outfits will be drawn";
  if (catalogue.pathTooLong) {
    return bad(out,
               "the game's folder path is too long for the plug-in to open " + file + onlyDefaults,
               "move the game to a folder whose path, with its final backslash, has at most 242 "
               "characters");
  }
  if (!catalogue.found) {
    return bad(out, file + " not found beside the executable" + onlyDefaults,
               "restore the game's data folder from its installation");
  }
  if (!catalogue.clothesSection) {
    return bad(out, file + " has no clothes section" + onlyDefaults,
               "the file needs a \"section prices\" line and after it a \"section Clothes\" "
               "line; restore the game's original file");
  }
  std::string picks;
  std::uint32_t total = 0;
  for (std::size_t row = 0; row < kShuffleSlots.size(); ++row) {
    picks +=
        ' ' + std::to_string(kShuffleSlots[row].slot) + ':' + std::to_string(catalogue.picks[row]);
    total += catalogue.picks[row];
  }
  std::string what = file + ": clothes section found; picks per shuffled slot:" + picks;
  if (catalogue.notTaken != 0) {
    what += "; " + std::to_string(catalogue.notTaken) +
            (catalogue.notTaken == 1 ? " entry line" : " entry lines") +
            " not taken (wardrift-catalogue gives the details)";
  }
  if (total == 0) {
    return bad(out, what + onlyDefaults,
               "the clothes section lists nothing for the shuffled slots; restore the game's "
               "original file");
  }
  good(out, what);
  out << "       (every item counted as available: the game's own item flags, known only "
         "while it runs, may hold some back)\n";
}

void pluginCheck(bool present, std::ostream& out) {
  if (present) return good(out, "wardrift.asi found");
  bad(out, "wardrift.asi not found beside the executable or in its scripts or plugins folder",
      "copy wardrift.asi into the game's folder, or its scripts or plugins folder; the game "
      "needs an ASI loader to load it");
}

}  // namespace

void writeTextReport(const DoctorFindings& findings, std::ostream& out) {
  headline(findings, out);
  out << '\n';
  buildCheck(findings.image, out);
  tickSiteCheck(findings.image, out);
  watchedCallCheck(findings.image, out);
  catalogueCheck(findings.catalogue, out);
  pluginCheck(findings.pluginPresent, out);
}

}  // namespace wardrift::doctor
