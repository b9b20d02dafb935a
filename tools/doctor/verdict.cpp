/*
 * Reduces the findings to one verdict through a chain of early returns, so the first fault met
 * hides those after it. A single table then gives each verdict both its name and its exit code,
 * which keeps the two lookups in step.
 */
#include "tools/doctor/verdict.h"

#include <algorithm>
#include <array>

#include "tools/doctor/examine_install.h"
#include "tools/doctor/shop_problem.h"

namespace wardrift::doctor {
namespace {

struct VerdictEntry {
  Verdict verdict;
  std::string_view name;
  int exitCode;
};

constexpr std::array<VerdictEntry, 6> kVerdicts = {{
    {Verdict::kReady, "ready", kExitDone},
    {Verdict::kDefaultsOnly, "defaults-only", kExitProblemsFound},
    {Verdict::kNotInstalled, "not-installed", kExitProblemsFound},
    {Verdict::kNoTick, "no-tick", kExitProblemsFound},
    {Verdict::kNoRedress, "no-redress", kExitProblemsFound},
    {Verdict::kNotTheGame, "not-the-game", kExitBadInput},
}};

// The search result is dereferenced unchecked, so each Verdict needs a row in kVerdicts.
const VerdictEntry& entryOf(Verdict verdict) {
  return *std::find_if(kVerdicts.begin(), kVerdicts.end(),
                       [verdict](const VerdictEntry& entry) { return entry.verdict == verdict; });
}

}  // namespace

bool pluginInstalled(const InstallFindings& install) {
  return std::any_of(install.pluginCopies.begin(), install.pluginCopies.end(), loads);
}

bool loaderInstalled(const InstallFindings& install) {
  return std::any_of(install.loaders.begin(), install.loaders.end(), isLoader);
}

Verdict decideVerdict(const DoctorFindings& findings) {
  const ImageFindings& image = findings.image;
  // All three signs must be missing: an unknown build with a call at its tick site goes on to the
  // checks below.
  if (image.build == HostBuild::kUnknown && !image.tickSiteIsCall && !image.watchedCall) {
    return Verdict::kNotTheGame;
  }
  if (!image.tickHookInstalls) return Verdict::kNoTick;
  if (!image.watchedCall) return Verdict::kNoRedress;
  // An empty list of copies or loaders counts as not installed, since any_of over nothing is
  // false.
  if (!pluginInstalled(findings.install) || !loaderInstalled(findings.install)) {
    return Verdict::kNotInstalled;
  }
  if (shopProblemOf(findings.catalogue) != ShopProblem::kNone) return Verdict::kDefaultsOnly;
  return Verdict::kReady;
}

std::string_view verdictName(Verdict verdict) {
  return entryOf(verdict).name;
}

int exitCodeOf(Verdict verdict) {
  return entryOf(verdict).exitCode;
}

}  // namespace wardrift::doctor
