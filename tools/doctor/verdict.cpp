#include "tools/doctor/verdict.h"

namespace wardrift::doctor {

Verdict decideVerdict(const ImageFindings& image) {
  if (!image.tickHookInstalls) return Verdict::kNoTick;
  if (!image.watchedCall) return Verdict::kNoRedress;
  return Verdict::kReady;
}

const char* verdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::kReady:
      return "ready";
    case Verdict::kNoTick:
      return "no-tick";
    case Verdict::kNoRedress:
      return "no-redress";
  }
  return "";
}

int exitCodeOf(Verdict verdict) {
  return verdict == Verdict::kReady ? 0 : 1;
}

}  // namespace wardrift::doctor
