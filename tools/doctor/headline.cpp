/*
 * Puts a verdict already reached into one sentence. The findings are read only to choose the
 * wording, such as which half of the installation is absent or what is wrong with the shop file;
 * they do not change the verdict. The caller must therefore pass the findings the verdict was
 * drawn from.
 */
#include "tools/doctor/headline.h"

#include "tools/doctor/shop_problem.h"

namespace wardrift::doctor {

std::string headlineOf(const DoctorFindings& findings, Verdict verdict, int problems) {
  switch (verdict) {
    case Verdict::kReady:
      // The count matters for this verdict alone: with 0 problems the sentence ends plainly, with
      // 1 or more it points to the warnings.
      return std::string(
                 "ready: Wardrift will dress the player in a random outfit 90 frames "
                 "after each moment it waits for") +
             (problems == 0 ? "" : " (but see the warnings below)");
    case Verdict::kDefaultsOnly:
      return "defaults only: Wardrift will re-dress the player, but only ever in the default "
             "outfit: " +
             adviceFor(shopProblemOf(findings.catalogue), findings.catalogue).problem;
    case Verdict::kNotInstalled: {
      bool plugin = pluginInstalled(findings.install);
      bool loader = loaderInstalled(findings.install);
      // A copy that is there but cannot be loaded is not "missing": the
      // checklist says what is wrong with it.
      std::string noPlugin = findings.install.pluginCopies.empty()
                                 ? "wardrift.asi is missing"
                                 : "there is no wardrift.asi the game can load";
      // Both absent, then the plug-in alone, and whatever is left is put down to the loader. The
      // last branch holds only because this verdict means that at least one of the two is absent.
      return "not installed: the game will not load Wardrift: " +
             (!plugin && !loader ? noPlugin + " and there is no plug-in loader"
              : !plugin          ? noPlugin
                                 : std::string("there is no plug-in loader beside the game"));
    }
    // The hook fails for two reasons: on a supported build the code at the hook must differ,
    // otherwise the build itself is unknown.
    case Verdict::kNoTick:
      return std::string("will not work: ") +
             (tickEventSupported(findings.image.build)
                  ? "the game's executable has been changed where Wardrift hooks the game's frame"
                  : "this build of the game is not one Wardrift knows") +
             ", so the game's frame hook can't go in";
    case Verdict::kNoRedress:
      return "will not work: the moment Wardrift waits for is not in the game's code, so no new "
             "outfit ever comes";
    case Verdict::kNotTheGame:
      return "not the game: this looks like another program, perhaps the game's launcher";
  }
  return "";
}

}  // namespace wardrift::doctor
