// What the plug-in will do in this copy of the game, from the findings.
#pragma once

#include "tools/doctor/findings.h"

namespace wardrift::doctor {

enum class Verdict {
  kReady,      // the player will be re-dressed after each watched call
  kNoTick,     // the tick hook won't install: no countdown ever runs down
  kNoRedress,  // the watched call was not found: no countdown is ever armed
};

// No tick comes first: without it nothing happens, whatever the scan finds.
Verdict decideVerdict(const ImageFindings& image);

const char* verdictName(Verdict verdict);  // as the JSON report writes it

// 0 when ready, 1 when the plug-in will not re-dress.
int exitCodeOf(Verdict verdict);

}  // namespace wardrift::doctor
