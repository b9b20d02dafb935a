// The plug-in's copies and the plug-in loaders in the game's folder.
#pragma once

#include <string>

#include "tools/doctor/findings.h"

namespace wardrift::doctor {

InstallFindings examineInstall(const std::string& executable);

// A copy of the plug-in that the game can load: a 32-bit DLL under a name
// that loaders load.
bool loads(const LibraryFile& pluginCopy);

// A file under a loader's name that loads plug-ins: a 32-bit DLL that is not
// the system's own copy of that library.
bool isLoader(const LibraryFile& library);

}  // namespace wardrift::doctor
