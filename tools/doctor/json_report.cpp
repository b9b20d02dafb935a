/*
 * Builds the report as an ordered JSON tree from small helpers, one for each nested part, then
 * writes it with its own one-line writer. Full reports and error reports go through the same
 * writer, so both have the same spacing and the same treatment of bad text. Nothing is examined
 * here: values come from the findings or from the predicates that judge them.
 */
#include "tools/doctor/json_report.h"

#include <nlohmann/json.hpp>

#include "tools/common/exit_codes.h"
#include "tools/common/wardrift_version.h"
#include "tools/doctor/examine_image.h"
#include "tools/doctor/examine_install.h"
#include "tools/doctor/hex_address.h"

namespace wardrift::doctor {
namespace {

using Json = nlohmann::ordered_json;  // keys in the order the README lists them

// Tells "nothing to say" from text: an empty version or reason becomes null, not "".
Json orNull(std::string_view text) {
  return text.empty() ? Json(nullptr) : Json(text);
}

// The keys that copies and loaders share. Callers add their own keys afterwards, and the ordered
// type keeps those at the end.
Json libraryJson(const LibraryFile& library) {
  return {{"path", library.path},
          {"kind", nameIn(kLibraryKindNames, library.kind)},
          {"version", orNull(library.version)},
          {"reason", orNull(library.reason)}};
}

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
  // Made an array at once, because a default Json is null and an empty list would be written as
  // null instead of [].
  Json list = Json::array();
  // The loop goes over pointers, not copies, because the address tells below which of the two
  // lists a loader came from.
  for (const auto* loaders : {&install.loaders, &install.loadersElsewhere}) {
    for (const LibraryFile& loader : *loaders) {
      Json entry = libraryJson(loader);
      entry["system_copy"] = isSystemCopy(loader);
      // isLoader judges the file and not where it stands, so the list is tested too: a good loader
      // DLL in the scripts folder gives false.
      entry["loads_plugins"] = loaders == &install.loaders && isLoader(loader);
      list.push_back(std::move(entry));
    }
  }
  return list;
}

Json catalogueJson(const CatalogueFindings& catalogue) {
  Json picks = Json::object();
  for (std::size_t row = 0; row < kShuffleSlots.size(); ++row) {
    // `picks` runs parallel to kShuffleSlots: the row finds the count, while the key is that row's
    // slot number as text.
    picks[std::to_string(kShuffleSlots[row].slot)] = catalogue.picks[row];
  }
  return {{"path", catalogue.path},
          {"path_problem", orNull(nameIn(kShopPathProblemNames, catalogue.pathProblem))},
          {"found", catalogue.found},
          {"byte_order_mark", catalogue.byteOrderMark},
          {"utf16", catalogue.utf16},
          {"clothes_section", catalogue.clothesSection},
          {"picks", std::move(picks)},
          {"not_taken", catalogue.notTaken}};
}

Json reportJson(const Examination& examination) {
  const DoctorFindings& findings = examination.findings;
  const ImageFindings& image = findings.image;
  // A braced list of pairs that each begin with a string becomes a JSON object, and its keys stay
  // in the order written here.
  return {{"doctor_version", kWardriftVersion},
          {"verdict", verdictName(examination.verdict)},
          {"exit_code", exitCodeOf(examination.verdict)},
          {"executable", findings.executable},
          {"build", nameIn(kBuildNames, image.build)},
          {"signature", hex32(image.signature)},
          {"tick_site_is_call", image.tickSiteIsCall},
          {"tick_hook_installs", image.tickHookInstalls},
          {"watched_call", image.watchedCall ? Json(hex32(*image.watchedCall)) : Json(nullptr)},
          {"shop_file", catalogueJson(findings.catalogue)},
          {"plugin_copies", pluginCopiesJson(findings.install.pluginCopies)},
          {"loaders", loadersJson(findings.install)},
          {"plugin_installed", pluginInstalled(findings.install)},
          {"loader_installed", loaderInstalled(findings.install)},
          {"files_read", findings.filesRead}};
}

// One line with a space after each comma and colon, as the README shows the
// report. Text that is not UTF-8 (a path from a POSIX system can be any
// bytes) is written with U+FFFD in place of the bad bytes.
void writeOneLine(const Json& value, std::string& out) {
  auto scalar = [](const Json& v) {
    // The replace handler is needed because the default one throws on text that is not UTF-8,
    // which would lose the whole report over one path.
    return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  // Objects and arrays are walked by hand, as dump offers either no spaces or many lines. An
  // object with a = 1 and b = [2, 3] comes out as {"a": 1, "b": [2, 3]}.
  if (value.is_object()) {
    out += '{';
    const char* separator = "";
    for (const auto& [key, member] : value.items()) {
      // The key is wrapped in a Json so that it is quoted and escaped like any other string.
      out += separator + scalar(Json(key)) + ": ";
      writeOneLine(member, out);
      separator = ", ";
    }
    out += '}';
  } else if (value.is_array()) {
    out += '[';
    const char* separator = "";
    for (const Json& element : value) {
      out += separator;
      writeOneLine(element, out);
      separator = ", ";
    }
    out += ']';
  } else {
    out += scalar(value);
  }
}

void writeJson(const Json& report, std::ostream& out) {
  // The line is complete before any of it goes out, so an exception while it is built leaves no
  // half-written JSON in the stream.
  std::string line;
  writeOneLine(report, line);
  out << line << '\n';
}

}  // namespace

void writeJsonReport(const Examination& examination, std::ostream& out) {
  writeJson(reportJson(examination), out);
}

// Only these four keys are written, so a script must look at the verdict before it reads keys of
// the full report.
void writeJsonError(std::string_view reason, std::ostream& out) {
  writeJson({{"doctor_version", kWardriftVersion},
             {"verdict", "error"},
             {"exit_code", kExitBadInput},
             {"error", reason}},
            out);
}

}  // namespace wardrift::doctor
