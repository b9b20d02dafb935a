/*
 * Classifies one file by ruling out kinds in turn: folder, too large, unreadable, then whatever
 * the headers show. The kind starts as a 32-bit DLL and keeps that value only when no check
 * objects. Version details are read last, so files turned away earlier have them empty.
 */
#include "tools/doctor/library_file.h"

#include <filesystem>

#include "tools/common/utf8_file.h"
#include "tools/common/whole_file.h"
#include "tools/doctor/game_image.h"
#include "tools/doctor/pe_image.h"
#include "tools/doctor/version_resource.h"

namespace wardrift::doctor {

LibraryFile examineLibrary(const std::string& path) {
  LibraryFile library{path, LibraryKind::kLibrary32, {}, {}, {}, {}};
  std::error_code error;
  // With an error code this gives false instead of throwing, and the read below then reports the
  // failure.
  if (std::filesystem::is_directory(openablePath(path), error)) {
    library.kind = LibraryKind::kFolder;
    return library;
  }
  WholeFile file = readWholeFile(path, kMaxExecutableFileSize);
  if (file.failure == WholeFile::Failure::kTooLarge) {
    library.kind = LibraryKind::kNotAProgram;
    return library;
  }
  if (file.failure != WholeFile::Failure::kNone) {
    library.kind = LibraryKind::kUnreadable;
    library.reason = file.reason;
    return library;
  }
  PeHeadersResult pe = readPeHeaders(file.bytes);
  switch (pe.failure) {
    case PeFailure::kNone:
      break;
    case PeFailure::kNotAProgram:
      library.kind = LibraryKind::kNotAProgram;
      return library;
    case PeFailure::kNot32Bit:
      library.kind = LibraryKind::kNot32Bit;
      return library;
    case PeFailure::kDamaged:
      library.kind = LibraryKind::kDamaged;
      library.reason = pe.error;
      return library;
  }
  // No return here: a 32-bit program that is not a DLL still gets its version details.
  if (!pe.headers->isDll) library.kind = LibraryKind::kNotALibrary;
  if (std::optional<VersionResource> version = readVersionResource(*pe.headers, file.bytes)) {
    library.version = version->fileVersion;
    library.companyName = version->companyName;
    library.productName = version->productName;
  }
  return library;
}

bool isSystemCopy(const LibraryFile& library) {
  // An empty company name gives false, so a file without version details does not count as the
  // system's.
  return library.companyName.find("Microsoft") != std::string::npos;
}

}  // namespace wardrift::doctor
