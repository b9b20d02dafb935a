// The plug-in's copies and the plug-in loaders in the game's folder.
#pragma once

#include <string>

#include "tools/doctor/findings.h"

namespace wardrift::doctor {

InstallFindings examineInstall(const std::string& executable);

}  // namespace wardrift::doctor
