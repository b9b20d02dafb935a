// A file that ought to be a 32-bit Windows library: a copy of the plug-in,
// or a plug-in loader standing in for one of the system's libraries.
#pragma once

#include <array>
#include <string>

#include "tools/doctor/named_values.h"

namespace wardrift::doctor {

enum class LibraryKind {
  kLibrary32,    // a 32-bit Windows DLL: the game can load it
  kFolder,       // a folder under the library's name
  kUnreadable,   // the file cannot be read; `reason` says why
  kNotAProgram,  // not a Windows program at all, such as a text file
  kNot32Bit,     // a program for another processor, such as a 64-bit DLL
  kNotALibrary,  // a 32-bit program, but not a DLL
  kDamaged,      // cut or broken headers; `reason` says where
};

// As the JSON report writes them.
inline constexpr std::array<Named<LibraryKind>, 7> kLibraryKindNames = {{
    {LibraryKind::kLibrary32, "dll-32-bit"},
    {LibraryKind::kFolder, "folder"},
    {LibraryKind::kUnreadable, "unreadable"},
    {LibraryKind::kNotAProgram, "not-a-program"},
    {LibraryKind::kNot32Bit, "not-32-bit"},
    {LibraryKind::kNotALibrary, "not-a-dll"},
    {LibraryKind::kDamaged, "damaged"},
}};

struct LibraryFile {
  std::string path;  // full, UTF-8
  LibraryKind kind;
  std::string version;      // from its version resource; empty when it has none
  std::string companyName;  // from its version resource
  std::string productName;  // likewise
  std::string reason;
};

LibraryFile examineLibrary(const std::string& path);

// Whether the system's own copy of a library is what stands here: it names
// the system's maker in its version resource.
bool isSystemCopy(const LibraryFile& library);

}  // namespace wardrift::doctor
