// What the plug-in will do in this copy of the game, from the findings.
#pragma once

#include <string_view>

#include "tools/common/exit_codes.h"
#include "tools/doctor/findings.h"

namespace wardrift::doctor {

enum class Verdict {
  kReady,         // the player will be re-dressed after each watched call
  kDefaultsOnly,  // the player will be re-dressed, but only ever in the default outfit
  kNotInstalled,  // no copy of the plug-in the game can load, or no loader to load it
  kNoTick,        // the tick hook won't install: no countdown ever runs down
  kNoRedress,     // the watched call was not found: no countdown is ever armed
  kNotTheGame,    // no known build and neither code site as the game has it
};

// The game's code comes first: installing the plug-in mends nothing there.
// Among its faults, no tick weighs most: without it nothing happens at all.
// Then the install; last the shop file, which leaves the default outfit.
Verdict decideVerdict(const DoctorFindings& findings);

std::string_view verdictName(Verdict verdict);  // as the JSON report writes it

// 0 ready; 1 the plug-in will not re-dress, or only in the default outfit;
// 2 not the game.
int exitCodeOf(Verdict verdict);

// Whether a copy of the plug-in is there that the game can load, and a
// loader to load it.
bool pluginInstalled(const InstallFindings& install);
bool loaderInstalled(const InstallFindings& install);

}  // namespace wardrift::doctor
