/*
 * Words the findings as finished English sentences, each a pass or a problem with its remedy. Four
 * checks run one after another and append to one Checklist, whose lines are moved out at the end,
 * so the order of the calls is the order the player reads. The verdict comes from the caller and
 * serves one purpose here: telling an unknown build of the game from a program that is not the
 * game.
 */
#include "tools/doctor/checklist.h"

#include <string>

#include "catalogue/catalogue_path.h"
#include "tools/doctor/examine_image.h"
#include "tools/doctor/examine_install.h"
#include "tools/doctor/hex_address.h"
#include "tools/doctor/shop_problem.h"

namespace wardrift::doctor {
namespace {

const std::string kShopFile(kCatalogueRelativePath);
// Appended directly to a problem's sentence, hence the colon in front.
constexpr const char* kOnlyDefaults = ": only the default outfits will be drawn";
constexpr const char* kRestoreExecutable =
    "restore the game's original executable (reinstall the game, or have its launcher verify "
    "its files)";

class Checklist {
 public:
  void good(std::string what, std::string note = {}) {
    checks_.push_back({true, std::move(what), {}, std::move(note)});
  }
  void bad(std::string what, std::string todo) {
    checks_.push_back({false, std::move(what), std::move(todo), {}});
  }
  // Callable only on a list that is being given up, because it moves the lines out and leaves the
  // list without them.
  std::vector<Check> checks() && { return std::move(checks_); }

 private:
  std::vector<Check> checks_;
};

// Adds a line on the build, then one on the frame hook where the build supports the tick event,
// then one on the watched call. A program judged not to be the game gets the first line only,
// since the others would say nothing useful about it.
void gameChecks(const ImageFindings& image, Verdict verdict, Checklist& list) {
  std::string signature = "signature " + hex32(image.signature);
  if (image.build != HostBuild::kUnknown) {
    list.good("game build " + std::string(nameIn(kBuildNames, image.build)) + " (" + signature +
              ")");
  } else if (verdict == Verdict::kNotTheGame) {
    // `bad` returns nothing; `return` here adds the line and leaves the function in one step.
    return list.bad(image.otherProgram.empty()
                        ? "no build of the game that Wardrift knows (" + signature +
                              "), and the game's code is not where the game has it"
                        : "not the game's program: " + image.otherProgram,
                    "give the doctor the game's own executable: drag it, or the game's "
                    "folder, onto wardrift-doctor.exe");
  } else {
    list.bad("a build of the game that Wardrift does not know (" + signature +
                 "): the game's frame hook can't go in",
             "Wardrift works with builds 1001 and 1002 only; use an unchanged executable of "
             "one of them");
  }
  // A build without the tick event gets no line about the hook, neither good nor bad.
  if (tickEventSupported(image.build)) {
    if (image.tickHookInstalls) {
      list.good("the game's frame hook can go in");
    } else {
      list.bad("the game's executable has been changed where Wardrift hooks the game's frame",
               kRestoreExecutable);
    }
  }
  // Checked whether or not the hook fits, so a changed executable can get both problems listed.
  if (image.watchedCall) {
    list.good("the moment Wardrift waits for is in the game's code (at " +
              hex32(*image.watchedCall) + ")");
  } else {
    list.bad("the moment Wardrift waits for is not in the game's code: no new outfit ever comes",
             kRestoreExecutable);
  }
}

void shopFileCheck(const CatalogueFindings& shop, Checklist& list) {
  ShopProblem problem = shopProblemOf(shop);
  // With any other problem there are no clothes worth counting, so its advice ends the check. When
  // there is simply nothing to draw, the counts and the lines left out help to explain why, so
  // that case goes on and is reported further down.
  if (problem != ShopProblem::kNone && problem != ShopProblem::kNothingToDraw) {
    ShopAdvice advice = adviceFor(problem, shop);
    return list.bad(advice.problem + kOnlyDefaults, advice.todo);
  }
  // The slots whose default is a garment by their part's name, as a player
  // knows them; the others by number.
  std::string picks;
  // `shop.picks` runs parallel to `kShuffleSlots`, both indexed by row and not by slot number. A
  // slot 3 with the part name "legs" and 12 picks would read "legs (3): 12"; without a part name,
  // "3: 12".
  for (std::size_t row = 0; row < kShuffleSlots.size(); ++row) {
    const ShuffleSlot& slot = kShuffleSlots[row];
    picks += std::string(row == 0 ? " " : ", ") +
             (slot.defaultPartName ? std::string(slot.defaultPartName) + " (" : "") +
             std::to_string(slot.slot) + (slot.defaultPartName ? ")" : "") + ": " +
             std::to_string(shop.picks[row]);
  }
  std::string what = kShopFile + ": clothes to draw per clothing slot:" + picks;
  if (shop.notTaken != 0) {
    what += "; " + std::to_string(shop.notTaken) +
            (shop.notTaken == 1 ? " clothes line" : " clothes lines") +
            " left out (wardrift-catalogue.exe tells why)";
  }
  if (problem == ShopProblem::kNothingToDraw) {
    return list.bad(what + kOnlyDefaults, adviceFor(problem, shop).todo);
  }
  list.good(what,
            "(every item counted as available: the game's own item flags, known only while it "
            "runs, may hold some back)");
}

// The copy's path from the game's folder on, as the player finds it.
std::string placeOf(const std::string& path, const std::string& executable) {
  // With the executable C:\Game\game.exe the last separator is at 7, so `folder` is 8 and
  // C:\Game\scripts\wardrift.asi becomes scripts\wardrift.asi. Without a separator, npos + 1 wraps
  // to 0 and the path stays whole. The comparison is exact, so a folder spelt in another case also
  // leaves the path whole.
  std::size_t folder = executable.find_last_of("\\/") + 1;
  return path.compare(0, folder, executable, 0, folder) == 0 ? path.substr(folder) : path;
}

// What to do about a file that ought to be a 32-bit DLL and is not one.
struct Replacement {
  const char* any;     // get the file again
  const char* bits32;  // for a 64-bit one: get its 32-bit build
};

constexpr Replacement kReplacePlugin = {
    "replace it with wardrift.asi from the Wardrift release",
    "replace it with wardrift.asi from the Wardrift release (Wardrift is 32-bit only)"};
constexpr Replacement kReplaceLoader = {
    "download the plug-in loader again and put its 32-bit DLL in its place",
    "replace it with the plug-in loader's 32-bit build (in its download often in a folder named "
    "x86 or Win32)"};

// Adds one line for a file that is not a 32-bit DLL. `what` goes in after "not", so it must bring
// its own article, as in "the plug-in". A 32-bit DLL adds nothing: the callers word that case
// themselves.
void libraryProblem(const LibraryFile& library, const std::string& place, const char* what,
                    const Replacement& replacement, Checklist& list) {
  // There is no default, so a kind added to the enum adds no line until it has a case here.
  switch (library.kind) {
    case LibraryKind::kLibrary32:
      return;
    case LibraryKind::kFolder:
      return list.bad(place + " is a folder, not " + what,
                      "delete the folder and put the file in its place");
    case LibraryKind::kUnreadable:
      return list.bad(place + " cannot be read (" + library.reason + ")",
                      "check its permissions, and whether an antivirus holds it back");
    case LibraryKind::kNotAProgram:
      return list.bad(place + " is not a Windows program, so not " + what +
                          " (perhaps a text file or a broken download)",
                      replacement.any);
    case LibraryKind::kNot32Bit:
      return list.bad(place +
                          " is not a 32-bit program (perhaps a 64-bit one): the game, "
                          "32-bit, cannot load it",
                      replacement.bits32);
    case LibraryKind::kNotALibrary:
      return list.bad(place + " is a program, not " + what, replacement.any);
    case LibraryKind::kDamaged:
      return list.bad(place + " is damaged (" + library.reason + ")", replacement.any);
  }
}

// Takes the result of placeOf. A file outside the game's folder keeps its full path there,
// separators included, and so does not count as inside.
bool inTheGamesFolder(const std::string& place) {
  return place.find_first_of("\\/") == std::string::npos;
}

// One line per copy found, and a further one when several load. With no copy at all, the single
// line about the missing plug-in is the whole answer.
void pluginChecks(const DoctorFindings& findings, Checklist& list) {
  const std::vector<LibraryFile>& copies = findings.install.pluginCopies;
  if (copies.empty()) {
    return list.bad(
        "wardrift.asi is not in the game's folder, nor in its scripts or plugins "
        "folder",
        "copy wardrift.asi from the Wardrift release into the game's folder (the "
        "one with the game's executable)");
  }
  // Counted in a pass of its own, because the advice for a skipped name depends on the total:
  // rename the file when no copy loads, delete it when another does, even one later in the list.
  int loading = 0;
  bool loadingBesideTheGame = false;
  for (const LibraryFile& copy : copies) {
    if (loads(copy)) {
      ++loading;
      loadingBesideTheGame |= inTheGamesFolder(placeOf(copy.path, findings.executable));
    }
  }
  for (const LibraryFile& copy : copies) {
    std::string place = placeOf(copy.path, findings.executable);
    if (loads(copy)) {
      list.good(place +
                (copy.version.empty() ? ", without a version" : " version " + copy.version));
    } else if (copy.kind == LibraryKind::kLibrary32) {
      // Wardrift by its version resource, under a name no loader loads.
      list.bad(place + " is Wardrift under a name that plug-in loaders skip (they load only " +
                   "names ending in .asi)",
               loading == 0 ? "rename it to wardrift.asi"
                            : "delete it: another copy of Wardrift already loads");
    } else {
      libraryProblem(copy, place, "the plug-in", kReplacePlugin, list);
    }
  }
  // Comes on top of the good line each loading copy already has. The copy in the game's folder is
  // the one to keep, if it is among those that load.
  if (loading > 1) {
    list.bad(std::to_string(loading) + " copies of Wardrift: only one of them acts",
             loadingBesideTheGame ? "keep the one in the game's folder and delete the others"
                                  : "keep one of them and delete the others");
  }
}

// Reports each file under a loader's name first, then looks for an explanation when none of them
// is a working loader.
void loaderCheck(const DoctorFindings& findings, Checklist& list) {
  std::string systemCopies;
  bool broken = false;
  for (const LibraryFile& library : findings.install.loaders) {
    std::string place = placeOf(library.path, findings.executable);
    if (isLoader(library)) {
      list.good("plug-in loader " + place +
                (library.version.empty() ? "" : " version " + library.version));
    } else if (library.kind == LibraryKind::kLibrary32) {
      // The first entry opens a bracket that is closed only where the text is used, in the line on
      // the missing loader; later entries follow after "; ".
      systemCopies += (systemCopies.empty() ? " (" : "; ") + place + " is the system's own library";
    } else {
      // Windows would load it before the system's copy and fail.
      libraryProblem(library, place, "a plug-in loader", kReplaceLoader, list);
      broken = true;
    }
  }
  // With a working loader, loaders in other folders no longer matter. Broken files beside it have
  // already been listed above.
  if (loaderInstalled(findings.install)) return;
  bool elsewhere = false;
  for (const LibraryFile& library : findings.install.loadersElsewhere) {
    if (!isLoader(library)) continue;
    list.bad(placeOf(library.path, findings.executable) +
                 " is a plug-in loader, but a loader works only beside the game",
             "move it beside the game, into the folder of the game's executable");
    elsewhere = true;
  }
  // A broken or misplaced loader has its own line and remedy, and advice to install a new one
  // would compete with it.
  if (!broken && !elsewhere) {
    list.bad("no plug-in loader beside the game: nothing will load wardrift.asi" +
                 (systemCopies.empty() ? "" : systemCopies + ")"),
             "install a plug-in loader for .asi files in the game's folder (a DLL named like "
             "dinput8.dll, the one the game's players use for their plug-ins)");
  }
}

}  // namespace

std::vector<Check> checklistOf(const DoctorFindings& findings, Verdict verdict) {
  Checklist list;
  gameChecks(findings.image, verdict, list);
  shopFileCheck(findings.catalogue, list);
  pluginChecks(findings, list);
  loaderCheck(findings, list);
  return std::move(list).checks();
}

}  // namespace wardrift::doctor
