#include "tools/doctor/json_report.h"

#include <cstdio>

#include "tools/common/wardrift_version.h"
#include "tools/doctor/examine_install.h"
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

const char* pathProblemName(ShopPathProblem problem) {
  switch (problem) {
    case ShopPathProblem::kTooLong:
      return "\"too-long\"";
    case ShopPathProblem::kNone:
      break;
  }
  return "null";
}

const char* kindName(LibraryKind kind) {
  switch (kind) {
    case LibraryKind::kLibrary32:
      return "dll-32-bit";
    case LibraryKind::kFolder:
      return "folder";
    case LibraryKind::kUnreadable:
      return "unreadable";
    case LibraryKind::kNotAProgram:
      return "not-a-program";
    case LibraryKind::kNot32Bit:
      return "not-32-bit";
    case LibraryKind::kNotALibrary:
      return "not-a-dll";
    case LibraryKind::kDamaged:
      break;
  }
  return "damaged";
}

const char* boolean(bool value) {
  return value ? "true" : "false";
}

// A JSON string: UTF-8 as it is, quotes, backslashes and control characters escaped.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[7];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
      out += escape;
    } else {
      out += c;
    }
  }
  return out + '"';
}

std::string orNull(const std::string& text) {
  return text.empty() ? "null" : quoted(text);
}

void writeLibrary(const LibraryFile& library, bool asLoader, std::ostream& out) {
  out << "{\"path\": " << quoted(library.path) << ", \"kind\": \"" << kindName(library.kind)
      << "\", \"version\": " << orNull(library.version)
      << ", \"reason\": " << orNull(library.reason);
  if (asLoader) {
    out << ", \"system_copy\": " << boolean(isSystemCopy(library))
        << ", \"loads_plugins\": " << boolean(isLoader(library));
  } else {
    out << ", \"loads\": " << boolean(loads(library));
  }
  out << '}';
}

void writeLibraries(const char* name, const std::vector<LibraryFile>& libraries, bool asLoaders,
                    std::ostream& out) {
  out << ", \"" << name << "\": [";
  for (std::size_t i = 0; i < libraries.size(); ++i) {
    out << (i == 0 ? "" : ", ");
    writeLibrary(libraries[i], asLoaders, out);
  }
  out << ']';
}

void writeCatalogue(const CatalogueFindings& catalogue, std::ostream& out) {
  out << ", \"shop_file\": {\"path\": " << quoted(catalogue.path)
      << ", \"path_problem\": " << pathProblemName(catalogue.pathProblem)
      << ", \"found\": " << boolean(catalogue.found)
      << ", \"byte_order_mark\": " << boolean(catalogue.byteOrderMark)
      << ", \"clothes_section\": " << boolean(catalogue.clothesSection) << ", \"picks\": {";
  for (std::size_t row = 0; row < kShuffleSlots.size(); ++row) {
    out << (row == 0 ? "" : ", ") << '"' << kShuffleSlots[row].slot
        << "\": " << catalogue.picks[row];
  }
  out << "}, \"not_taken\": " << catalogue.notTaken << '}';
}

}  // namespace

void writeJsonReport(const DoctorFindings& findings, std::ostream& out) {
  const ImageFindings& image = findings.image;
  Verdict verdict = decideVerdict(findings);
  out << "{\"doctor_version\": " << quoted(kWardriftVersion) << ", \"verdict\": \""
      << verdictName(verdict) << "\", \"exit_code\": " << exitCodeOf(verdict)
      << ", \"executable\": " << quoted(findings.executable) << ", \"build\": \""
      << buildName(image.build) << "\", \"signature\": \"" << hex32(image.signature)
      << "\", \"tick_site_is_call\": " << boolean(image.tickSiteIsCall)
      << ", \"tick_hook_installs\": " << boolean(image.tickHookInstalls) << ", \"watched_call\": "
      << (image.watchedCall ? '"' + hex32(*image.watchedCall) + '"' : "null");
  writeCatalogue(findings.catalogue, out);
  writeLibraries("plugin_copies", findings.install.pluginCopies, false, out);
  writeLibraries("loaders", findings.install.loaders, true, out);
  out << ", \"plugin_installed\": " << boolean(pluginInstalled(findings.install))
      << ", \"loader_installed\": " << boolean(loaderInstalled(findings.install))
      << ", \"files_read\": [";
  for (std::size_t i = 0; i < findings.filesRead.size(); ++i) {
    out << (i == 0 ? "" : ", ") << quoted(findings.filesRead[i]);
  }
  out << "]}\n";
}

}  // namespace wardrift::doctor
