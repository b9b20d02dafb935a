#include "tools/doctor/verdict.h"

#include <algorithm>

namespace wardrift::doctor {

bool pluginInstalled(const InstallFindings& install) {
  return std::any_of(install.pluginCopies.begin(), install.pluginCopies.end(), loads);
}

bool loaderInstalled(const InstallFindings& install) {
  return std::any_of(install.loaders.begin(), install.loaders.end(), isLoader);
}

Verdict decideVerdict(const DoctorFindings& findings) {
  const ImageFindings& image = findings.image;
  if (image.build == HostBuild::kUnknown && !image.tickSiteIsCall && !image.watchedCall) {
    return Verdict::kNotTheGame;
  }
  if (!image.tickHookInstalls) return Verdict::kNoTick;
  if (!image.watchedCall) return Verdict::kNoRedress;
  if (!pluginInstalled(findings.install) || !loaderInstalled(findings.install)) {
    return Verdict::kNotInstalled;
  }
  return Verdict::kReady;
}

const char* verdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::kReady:
      return "ready";
    case Verdict::kNotInstalled:
      return "not-installed";
    case Verdict::kNoTick:
      return "no-tick";
    case Verdict::kNoRedress:
      return "no-redress";
    case Verdict::kNotTheGame:
      return "not-the-game";
  }
  return "";
}

int exitCodeOf(Verdict verdict) {
  switch (verdict) {
    case Verdict::kReady:
      return kExitReady;
    case Verdict::kNotTheGame:
      return kExitNotTheGame;
    case Verdict::kNotInstalled:
    case Verdict::kNoTick:
    case Verdict::kNoRedress:
      break;
  }
  return kExitWillNotWork;
}

}  // namespace wardrift::doctor
