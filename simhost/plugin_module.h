// Loading the plug-in the way a plug-in loader does: LoadLibrary of the
// wardrift.asi beside this program.
#pragma once

#include <windows.h>

#include <string>

#include "host/host_game.h"

namespace wardrift::sim {

// This program's folder, with its last backslash.
std::string programFolder();

// LoadLibrary of wardrift.asi in programFolder(); null when it fails.
HMODULE loadPlugin();

// Whether `address` lies within the loaded image of `module`.
bool insideModule(HMODULE module, HostAddress address);

}  // namespace wardrift::sim
