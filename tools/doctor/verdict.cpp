/*
 * Maps a verdict to the exit code; those between ready and not the game share one code.
 */
#include "tools/doctor/verdict.h"

#include "tools/common/exit_codes.h"

namespace wardrift::doctor {

int exitCodeOf(Verdict verdict) {
  switch (verdict) {
    case Verdict::kReady:
      return kExitDone;
    case Verdict::kNotTheGame:
      return kExitBadInput;
    default:
      return kExitProblemsFound;
  }
}

}  // namespace wardrift::doctor
