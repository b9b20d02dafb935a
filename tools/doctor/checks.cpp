/*
 * Holds the doctor's checks as a table and turns findings into rows with it. Each entry joins a
 * function that looks for one outcome to the code, severity, verdict, message and advice that go
 * with it. rowsOf runs the entries in table order and makes a row of each hit; verdictOf then
 * takes the gravest verdict among the rows, and headlineRow the first row that has it. The
 * functions only read the findings and share no state, so an outcome that must exclude another
 * does so by its own conditions.
 */
#include "tools/doctor/checks.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "catalogue/catalogue_path.h"
#include "tools/common/codes.h"
#include "tools/common/utf8_file.h"
#include "tools/doctor/examine_image.h"
#include "tools/doctor/examine_install.h"
#include "tools/doctor/game_folder.h"
#include "tools/doctor/hex_address.h"

namespace wardrift::doctor {
namespace {

using Hits = std::vector<Hit>;

constexpr Severity kFine = Severity::kFine;
constexpr Severity kNote = Severity::kNote;
constexpr Severity kWarning = Severity::kWarning;
constexpr Severity kProblem = Severity::kProblem;

// A file's path from the game's folder on, as the player finds it.
std::string placeOf(const std::string& path, const std::string& executable) {
  // With C:\Game\game.exe as the executable, C:\Game\plugins\wardrift.asi becomes
  // plugins\wardrift.asi. Given the executable as `path` too, it returns the bare file name, which
  // the checks on the game's program use. A path outside the folder comes back whole.
  std::size_t folder = executable.find_last_of("\\/") + 1;
  return path.compare(0, folder, executable, 0, folder) == 0 ? path.substr(folder) : path;
}

// The hit is built before `found` is looked at, as any argument is. A check whose hit reads an
// optional must therefore return early instead of using this; watchedCallFound and droppedBeside
// do.
Hits when(bool found, Hit hit) {
  return found ? Hits{std::move(hit)} : Hits{};
}

// The game's program.

// No build the plug-in knows, and neither code site as the game has it: some
// other program that the plug-in, too, would leave alone.
bool codeIsNotTheGames(const ImageFindings& image) {
  // One sign of the game is enough to make this false: a known build, a call at the tick site or
  // the watched call. A game executable that was changed in one of these places is thus still
  // treated as the game.
  return image.otherProgram.empty() && image.build == HostBuild::kUnknown &&
         !image.tickSiteIsCall && !image.watchedCall;
}

// The checks for an unknown build, the frame hook and the watched call all depend on this. For
// some other program they stay silent, and its own row is not buried under problems that follow
// from it.
bool mayBeTheGame(const ImageFindings& image) {
  return image.otherProgram.empty() && !codeIsNotTheGames(image);
}

// The signature goes into the details, not into the sentence's arguments, and is there for known
// and unknown builds alike.
Hit gameHit(const DoctorFindings& f, std::vector<MessageArg> args = {}) {
  return {f.executable, std::move(args), {}, {{"signature", hex32(f.image.signature)}}};
}

Hits buildKnown(const DoctorFindings& f) {
  return when(f.image.build != HostBuild::kUnknown,
              gameHit(f, {{"build", std::string(nameIn(kBuildNames, f.image.build))}}));
}

Hits buildUnknown(const DoctorFindings& f) {
  return when(f.image.build == HostBuild::kUnknown && mayBeTheGame(f.image), gameHit(f));
}

Hits notTheGame(const DoctorFindings& f) {
  return when(codeIsNotTheGames(f.image),
              gameHit(f, {{"file", placeOf(f.executable, f.executable)}}));
}

// The sentence names the file; what the program was recognised as goes into the details.
Hits otherProgram(const DoctorFindings& f) {
  return when(!f.image.otherProgram.empty(), {f.executable,
                                              {{"file", placeOf(f.executable, f.executable)}},
                                              {},
                                              {{"why", f.image.otherProgram}}});
}

// The frame hook is the tick event's, which goes in on the builds it knows.
bool frameHookTried(const ImageFindings& image) {
  // When this is false, neither frameHookFits nor frameHookSiteChanged gives a row; when it is
  // true, exactly one of them does.
  return mayBeTheGame(image) && tickEventSupported(image.build);
}

Hits frameHookFits(const DoctorFindings& f) {
  return when(frameHookTried(f.image) && f.image.tickHookInstalls, {f.executable, {}, {}, {}});
}

// The detail tells two kinds of change apart: the site still holds a call, or it no longer does.
Hits frameHookSiteChanged(const DoctorFindings& f) {
  return when(
      frameHookTried(f.image) && !f.image.tickHookInstalls,
      {f.executable, {}, {}, {{"tick_site_is_call", f.image.tickSiteIsCall ? "true" : "false"}}});
}

Hits watchedCallFound(const DoctorFindings& f) {
  // Returns before the hit is built, because the hit dereferences `watchedCall`.
  if (!mayBeTheGame(f.image) || !f.image.watchedCall) return {};
  return {{f.executable, {}, {}, {{"watched_call", hex32(*f.image.watchedCall)}}}};
}

Hits watchedCallMissing(const DoctorFindings& f) {
  return when(mayBeTheGame(f.image) && !f.image.watchedCall, {f.executable, {}, {}, {}});
}

// What the player gave, when the doctor examined the game beside it.
Hits droppedBeside(const DoctorFindings& f, bool shopFile) {
  // The two callers pass opposite values of `shopFile`, so a dropped file gives a row in one of
  // them and never in both.
  if (!f.dropped || f.dropped->shopFile != shopFile) return {};
  std::vector<MessageArg> args{{"dropped", placeOf(f.dropped->path, f.executable)},
                               {"game", placeOf(f.executable, f.executable)}};
  // The message gets the names of the dropped file and the game, the advice gets the shop file's
  // path. Of the two checks, only the one for a dropped shop file has advice to use it.
  return {{f.dropped->path, args, {{"file", std::string(kCatalogueRelativePath)}}, {}}};
}

Hits examinedTheGameBeside(const DoctorFindings& f) {
  return droppedBeside(f, false);
}

Hits examinedTheGameOfTheShopFile(const DoctorFindings& f) {
  return droppedBeside(f, true);
}

// The shop file: one outcome of the chain below, and a note on the lines
// left out.

Hit shopHit(const DoctorFindings& f, std::vector<MessageArg> todoArgs = {}) {
  std::vector<MessageArg> file{{"file", std::string(kCatalogueRelativePath)}};
  return {f.shop.path, file, todoArgs.empty() ? file : std::move(todoArgs), {}};
}

std::uint64_t clothesToDraw(const ShopFindings& shop) {
  // accumulate adds in the type of its start value, so the 64-bit zero makes the sum 64-bit as
  // well.
  return std::accumulate(shop.picks.begin(), shop.picks.end(), std::uint64_t{0});
}

// Shared by the next three checks. They ask in turn for UTF-16, for a byte-order mark without
// UTF-16, and for neither, so a file without the section gets exactly one of the three rows.
bool readWithoutClothesSection(const ShopFindings& shop) {
  return shop.found && !shop.clothesSection;
}

Hits shopPathTooLong(const DoctorFindings& f) {
  // `most` is what the limit leaves for the folder once the shop file's relative path is taken
  // off: a limit of 100 and a relative path of 30 would leave 70. `length` is what the folder has
  // now.
  return when(f.shop.pathTooLong,
              shopHit(f, {{"most", std::to_string(kMaxPathLength - kCatalogueRelativePath.size())},
                          {"length", std::to_string(f.shop.folderLength)}}));
}

// The file could not be opened: not there, or there but not for reading.
template <OpenFailure failure>
Hits shopNotOpened(const DoctorFindings& f) {
  // The table instantiates this once for each way of failing, so each has a code and advice of its
  // own.
  return when(f.shop.openFailure == failure, shopHit(f));
}

Hits shopUtf16(const DoctorFindings& f) {
  return when(readWithoutClothesSection(f.shop) && f.shop.utf16, shopHit(f));
}

Hits shopByteOrderMark(const DoctorFindings& f) {
  return when(readWithoutClothesSection(f.shop) && !f.shop.utf16 && f.shop.byteOrderMark,
              shopHit(f));
}

Hits shopNoClothesSection(const DoctorFindings& f) {
  return when(readWithoutClothesSection(f.shop) && !f.shop.utf16 && !f.shop.byteOrderMark,
              shopHit(f));
}

Hits shopNothingToDraw(const DoctorFindings& f) {
  // The counterpart of shopClothesCounted: a file with a clothes section gives a row in one of the
  // two, depending on whether the sum of its picks is zero.
  return when(f.shop.clothesSection && clothesToDraw(f.shop) == 0, shopHit(f));
}

// The slots whose default is a garment by their part's name, as a player
// knows them; the others by number.
std::string clothesPerSlot(const ShopFindings& shop) {
  // `picks` is indexed by row, in step with `kShuffleSlots`, so the two must keep the same order
  // and length. A slot 3 named "legs" with 12 picks would give "legs (3): 12".
  std::string text;
  for (std::size_t row = 0; row < kShuffleSlots.size(); ++row) {
    const ShuffleSlot& slot = kShuffleSlots[row];
    text += std::string(row == 0 ? "" : ", ") +
            (slot.defaultPartName ? std::string(slot.defaultPartName) + " (" : "") +
            std::to_string(slot.slot) + (slot.defaultPartName ? ")" : "") + ": " +
            std::to_string(shop.picks[row]);
  }
  return text;
}

Hits shopClothesCounted(const DoctorFindings& f) {
  if (!f.shop.clothesSection || clothesToDraw(f.shop) == 0) return {};
  Hit hit = shopHit(f);
  hit.details = {{"clothes_per_slot", clothesPerSlot(f.shop)}};
  return {std::move(hit)};
}

Hits shopLinesNotTaken(const DoctorFindings& f) {
  // Independent of the other shop checks, so this note can stand beside a good count as well as
  // beside a shop with nothing to draw.
  if (f.shop.notTaken == 0) return {};
  Hit hit = shopHit(f);
  // Added to the message's arguments alone; the advice keeps just the file.
  hit.args.push_back({"count", std::to_string(f.shop.notTaken)});
  return {std::move(hit)};
}

// Wardrift's copies and the loaders: one row per file of an outcome, or the
// game's folder as a whole.

Hit folderHit(const DoctorFindings& f) {
  // For outcomes that belong to no single file: the row points at the game's folder and its
  // sentence needs no arguments.
  return {folderOf(f.executable), {}, {}, {}};
}

Hit libraryHit(const LibraryFile& library, const DoctorFindings& f) {
  Hit hit{library.path, {{"file", placeOf(library.path, f.executable)}}, {}, {}};
  // Version and reason are added only when there is one, so the details never hold an empty value.
  if (!library.version.empty()) hit.details.push_back({"version", library.version});
  if (!library.reason.empty()) hit.details.push_back({"reason", library.reason});
  return hit;
}

// One hit for each library that `pick` accepts, in the order of the findings. `pick` may be a
// plain function such as `loads` or a lambda.
template <typename Pick>
Hits librariesWhere(const std::vector<LibraryFile>& libraries, const DoctorFindings& f, Pick pick) {
  Hits hits;
  for (const LibraryFile& library : libraries) {
    if (pick(library)) hits.push_back(libraryHit(library, f));
  }
  return hits;
}

bool inTheGamesFolder(const LibraryFile& library, const DoctorFindings& f) {
  return placeOf(library.path, f.executable).find_first_of("\\/") == std::string::npos;
}

std::size_t copiesThatLoad(const DoctorFindings& f) {
  const std::vector<LibraryFile>& copies = f.install.pluginCopies;
  // Recounted at each call, so the checks that depend on it need no shared state and can stand
  // anywhere in the table.
  return static_cast<std::size_t>(std::count_if(copies.begin(), copies.end(), loads));
}

Hits pluginLoads(const DoctorFindings& f) {
  return librariesWhere(f.install.pluginCopies, f, loads);
}

Hits pluginMissing(const DoctorFindings& f) {
  return when(f.install.pluginCopies.empty(), folderHit(f));
}

Hits pluginNoneLoads(const DoctorFindings& f) {
  // The rows for single copies are warnings that leave the verdict alone, so this row has to say
  // that nothing is installed. An empty list is left to pluginMissing, and the two never appear
  // together.
  return when(!f.install.pluginCopies.empty() && copiesThatLoad(f) == 0, folderHit(f));
}

// Serves the kinds that are not a 32-bit DLL. Copies that are one either load or are caught by
// underASkippedName, so no copy goes without a row.
template <LibraryKind kind>
Hits pluginCopiesOfKind(const DoctorFindings& f) {
  return librariesWhere(f.install.pluginCopies, f,
                        [](const LibraryFile& copy) { return copy.kind == kind; });
}

// Wardrift by its version resource, under a name that no loader loads.
bool underASkippedName(const LibraryFile& copy) {
  return copy.kind == LibraryKind::kLibrary32 && !loads(copy);
}

// The name it was given before Explorer's hidden extension came after it.
std::optional<MeantName> behindAHiddenExtension(const LibraryFile& copy) {
  // The name goes through a path and back to UTF-8 so that only the last part is examined. The
  // result counts only if an extension was hidden and the name in front of it is one a plug-in
  // loader takes.
  std::optional<MeantName> meant = meantName(utf8FromPath(pathFromUtf8(copy.path).filename()));
  if (!meant || meant->hiddenExtension.empty() || !hasPluginExtension(meant->name)) {
    return std::nullopt;
  }
  return meant;
}

Hits pluginNameSkipped(const DoctorFindings& f) {
  // Renaming helps only while no copy loads. Once one does, pluginSpareNameSkipped reports the
  // same files with the advice to delete them.
  if (copiesThatLoad(f) != 0) return {};
  return librariesWhere(f.install.pluginCopies, f, [](const LibraryFile& copy) {
    return underASkippedName(copy) && !behindAHiddenExtension(copy);
  });
}

// The name and the hidden extension, for the sentence and the thing to do.
Hit renamedHit(const LibraryFile& library, const MeantName& meant, const DoctorFindings& f) {
  Hit hit = libraryHit(library, f);
  hit.args.push_back({"name", meant.name});
  hit.args.push_back({"extension", meant.hiddenExtension});
  // Copied last, so that the advice gets the file, the name and the extension. Copied any earlier,
  // it would lack the ones added after it.
  hit.todoArgs = hit.args;
  return hit;
}

Hits pluginHiddenExtension(const DoctorFindings& f) {
  if (copiesThatLoad(f) != 0) return {};
  Hits hits;
  for (const LibraryFile& copy : f.install.pluginCopies) {
    std::optional<MeantName> meant = behindAHiddenExtension(copy);
    // The opposite choice to pluginNameSkipped, so each skipped copy gets either the plain advice
    // to rename or the advice to show extensions first, not both.
    if (underASkippedName(copy) && meant) hits.push_back(renamedHit(copy, *meant, f));
  }
  return hits;
}

// A hidden extension makes no difference here: the spare copy is to be deleted whatever its name
// was meant to be.
Hits pluginSpareNameSkipped(const DoctorFindings& f) {
  if (copiesThatLoad(f) == 0) return {};
  return librariesWhere(f.install.pluginCopies, f, underASkippedName);
}

// Both conditions must hold for the same copy. One beside the game that does not load is no reason
// to advise keeping it.
bool oneThatLoadsIsBesideTheGame(const DoctorFindings& f) {
  return std::any_of(
      f.install.pluginCopies.begin(), f.install.pluginCopies.end(),
      [&](const LibraryFile& copy) { return loads(copy) && inTheGamesFolder(copy, f); });
}

Hit copiesHit(const DoctorFindings& f) {
  Hit hit = folderHit(f);
  hit.details = {{"copies_that_load", std::to_string(copiesThatLoad(f))}};
  return hit;
}

// Together with the next check this covers every case of more than one loading copy; they share a
// message and differ in which copy to keep.
Hits pluginCopiesOneBesideTheGame(const DoctorFindings& f) {
  return when(copiesThatLoad(f) > 1 && oneThatLoadsIsBesideTheGame(f), copiesHit(f));
}

Hits pluginCopiesNoneBesideTheGame(const DoctorFindings& f) {
  return when(copiesThatLoad(f) > 1 && !oneThatLoadsIsBesideTheGame(f), copiesHit(f));
}

bool loaderInstalled(const DoctorFindings& f) {
  return std::any_of(f.install.loaders.begin(), f.install.loaders.end(), isLoader);
}

// A file under a loader's name that is no DLL at all: Windows would load it
// before the system's copy, and fail.
bool isBroken(const LibraryFile& library) {
  // A 32-bit DLL that is not a loader does not count as broken: it is taken for the system's own
  // library.
  return library.kind != LibraryKind::kLibrary32;
}

bool loaderElsewhere(const DoctorFindings& f) {
  return std::any_of(f.install.loadersElsewhere.begin(), f.install.loadersElsewhere.end(),
                     isLoader);
}

bool misnamedLoader(const MisnamedLibrary& misnamed) {
  return isLoader(misnamed.library);
}

// A loader under a wrong name counts here too. It can be mended by renaming, so the player is sent
// to loaderNoneWorks and not told to install another.
bool brokenLoaderBesideTheGame(const DoctorFindings& f) {
  const InstallFindings& install = f.install;
  return std::any_of(install.loaders.begin(), install.loaders.end(), isBroken) ||
         std::any_of(install.misnamedLoaders.begin(), install.misnamedLoaders.end(),
                     misnamedLoader);
}

// A loader under a name a download or Explorer made, when no loader works.
template <bool hiddenExtension>
Hits loadersMisnamed(const DoctorFindings& f) {
  if (loaderInstalled(f)) return {};
  Hits hits;
  for (const MisnamedLibrary& misnamed : f.install.misnamedLoaders) {
    // For <true> this asks for an extension that is not empty, for <false> for an empty one, so
    // each misnamed loader falls to one of the two instances.
    if (misnamedLoader(misnamed) && misnamed.meant.hiddenExtension.empty() != hiddenExtension) {
      hits.push_back(renamedHit(misnamed.library, misnamed.meant, f));
    }
  }
  return hits;
}

Hits loaderFound(const DoctorFindings& f) {
  return librariesWhere(f.install.loaders, f, isLoader);
}

Hits loaderMissing(const DoctorFindings& f) {
  // Any of these means there is something better to say than "missing": a loader that works, or
  // one that can be mended or moved.
  if (loaderInstalled(f) || brokenLoaderBesideTheGame(f) || loaderElsewhere(f)) return {};
  Hit hit = folderHit(f);
  std::string systemCopies;
  // Past the test above, `loaders` can hold only 32-bit DLLs that are not loaders, so all of them
  // can be listed as system libraries without another check.
  for (const LibraryFile& library : f.install.loaders) {
    systemCopies += (systemCopies.empty() ? "" : ", ") + placeOf(library.path, f.executable);
  }
  if (!systemCopies.empty()) hit.details.push_back({"system_libraries", systemCopies});
  return {std::move(hit)};
}

// The other half of loaderMissing: without a working loader, exactly one of the two gives a row.
// It carries the verdict for the warnings about single files, which leave it at ready.
Hits loaderNoneWorks(const DoctorFindings& f) {
  return when(!loaderInstalled(f) && (brokenLoaderBesideTheGame(f) || loaderElsewhere(f)),
              folderHit(f));
}

// Does not ask whether another loader works, so a broken file under a loader's name is listed even
// beside a good one.
template <LibraryKind kind>
Hits loadersOfKind(const DoctorFindings& f) {
  return librariesWhere(f.install.loaders, f,
                        [](const LibraryFile& library) { return library.kind == kind; });
}

Hits loaderElsewhereRows(const DoctorFindings& f) {
  // A loader in another folder matters only while none works beside the game.
  if (loaderInstalled(f)) return {};
  return librariesWhere(f.install.loadersElsewhere, f, isLoader);
}

using enum LibraryKind;
using V = Verdict;

// The order here is the order of the rows, and it also decides the headline between rows of equal
// verdict. An entry with V::kReady never lowers the verdict, whatever its severity: a damaged
// spare copy is a warning, while the row for the whole folder says whether anything loads. Empty
// braces in the advice's place mean that the row has none. A new entry needs a function whose
// conditions do not overlap those of its neighbours, or one cause would be reported twice.
constexpr std::array kChecks{
    // What was given, and the game's program.
    Check{code::kExaminedTheGameBeside,
          kNote,
          V::kReady,
          "examined-the-game-beside",
          {},
          examinedTheGameBeside},
    Check{code::kExaminedTheGameOfTheShopFile, kNote, V::kReady,
          "examined-the-game-of-the-shop-file", "check-the-shop-file",
          examinedTheGameOfTheShopFile},
    Check{code::kGameBuildKnown, kFine, V::kReady, "build-known", {}, buildKnown},
    Check{code::kGameBuildUnknown, kProblem, V::kNoTick, "build-unknown", "use-known-build",
          buildUnknown},
    Check{code::kNotTheGame, kProblem, V::kNotTheGame, "not-the-game-code", "give-the-game",
          notTheGame},
    Check{code::kOtherProgram, kProblem, V::kNotTheGame, "other-program", "give-the-game",
          otherProgram},
    Check{code::kFrameHookFits, kFine, V::kReady, "frame-hook-fits", {}, frameHookFits},
    Check{code::kFrameHookSiteChanged, kProblem, V::kNoTick, "frame-hook-site-changed",
          "restore-game", frameHookSiteChanged},
    Check{code::kWatchedCallFound, kFine, V::kReady, "watched-call-found", {}, watchedCallFound},
    Check{code::kWatchedCallMissing, kProblem, V::kNoRedress, "watched-call-missing",
          "restore-game", watchedCallMissing},
    // The shop file.
    Check{code::kShopPathTooLong, kProblem, V::kDefaultsOnly, "shop-path-too-long",
          "shorten-game-path", shopPathTooLong},
    Check{code::kShopMissing, kProblem, V::kDefaultsOnly, "shop-missing", "restore-data",
          shopNotOpened<OpenFailure::kMissing>},
    Check{code::kShopHeldOpen, kProblem, V::kDefaultsOnly, "shop-held-open", "close-and-retry",
          shopNotOpened<OpenFailure::kHeldOpen>},
    Check{code::kShopNoPermission, kProblem, V::kDefaultsOnly, "shop-no-permission",
          "grant-permission", shopNotOpened<OpenFailure::kNoPermission>},
    Check{code::kShopIsAFolder, kProblem, V::kDefaultsOnly, "shop-is-a-folder",
          "replace-with-the-shop-file", shopNotOpened<OpenFailure::kFolder>},
    Check{code::kShopNotAFile, kProblem, V::kDefaultsOnly, "shop-not-a-file",
          "replace-with-the-shop-file", shopNotOpened<OpenFailure::kNotAFile>},
    Check{code::kShopUnreadable, kProblem, V::kDefaultsOnly, "shop-unreadable", "close-and-retry",
          shopNotOpened<OpenFailure::kOther>},
    Check{code::kShopUtf16, kProblem, V::kDefaultsOnly, "shop-utf16", "save-as-plain-text",
          shopUtf16},
    Check{code::kShopByteOrderMark, kProblem, V::kDefaultsOnly, "shop-byte-order-mark",
          "save-without-mark", shopByteOrderMark},
    Check{code::kShopNoClothesSection, kProblem, V::kDefaultsOnly, "shop-no-clothes-section",
          "see-how-it-reads", shopNoClothesSection},
    Check{code::kShopNothingToDraw, kProblem, V::kDefaultsOnly, "shop-nothing-to-draw",
          "see-lines-left-out", shopNothingToDraw},
    Check{code::kShopClothesCounted,
          kFine,
          V::kReady,
          "shop-clothes-counted",
          {},
          shopClothesCounted},
    Check{code::kShopLinesNotTaken, kNote, V::kReady, "shop-lines-not-taken", "see-lines-left-out",
          shopLinesNotTaken},
    // Wardrift's copies.
    Check{code::kPluginLoads, kFine, V::kReady, "plugin-loads", {}, pluginLoads},
    Check{code::kPluginMissing, kProblem, V::kNotInstalled, "plugin-missing", "copy-plugin",
          pluginMissing},
    Check{code::kPluginNoneLoads, kProblem, V::kNotInstalled, "plugin-none-loads", "mend-plugin",
          pluginNoneLoads},
    Check{code::kPluginFolder, kWarning, V::kReady, "plugin-folder", "replace-folder",
          pluginCopiesOfKind<kFolder>},
    Check{code::kPluginUnreadable, kWarning, V::kReady, "unreadable", "check-access",
          pluginCopiesOfKind<kUnreadable>},
    Check{code::kPluginNotAProgram, kWarning, V::kReady, "plugin-not-a-program", "replace-plugin",
          pluginCopiesOfKind<kNotAProgram>},
    Check{code::kPluginNot32Bit, kWarning, V::kReady, "not-32-bit", "replace-plugin-32-bit",
          pluginCopiesOfKind<kNot32Bit>},
    Check{code::kPluginNotADll, kWarning, V::kReady, "plugin-not-a-dll", "replace-plugin",
          pluginCopiesOfKind<kNotALibrary>},
    Check{code::kPluginDamaged, kWarning, V::kReady, "damaged", "replace-plugin",
          pluginCopiesOfKind<kDamaged>},
    Check{code::kPluginNameSkipped, kWarning, V::kReady, "plugin-name-skipped", "rename-plugin",
          pluginNameSkipped},
    Check{code::kPluginHiddenExtension, kWarning, V::kReady, "plugin-hidden-extension",
          "show-extensions-and-rename", pluginHiddenExtension},
    Check{code::kPluginSpareNameSkipped, kWarning, V::kReady, "plugin-name-skipped",
          "delete-spare-copy", pluginSpareNameSkipped},
    Check{code::kPluginCopiesOneBesideTheGame, kWarning, V::kReady, "plugin-copies",
          "keep-the-one-beside-the-game", pluginCopiesOneBesideTheGame},
    Check{code::kPluginCopiesNoneBesideTheGame, kWarning, V::kReady, "plugin-copies", "keep-one",
          pluginCopiesNoneBesideTheGame},
    // The plug-in loader.
    Check{code::kLoaderFound, kFine, V::kReady, "loader-found", {}, loaderFound},
    Check{code::kLoaderMissing, kProblem, V::kNotInstalled, "loader-missing", "install-loader",
          loaderMissing},
    Check{code::kLoaderNoneWorks, kProblem, V::kNotInstalled, "loader-none-works", "mend-loader",
          loaderNoneWorks},
    Check{code::kLoaderFolder, kWarning, V::kReady, "loader-folder", "replace-folder",
          loadersOfKind<kFolder>},
    Check{code::kLoaderUnreadable, kWarning, V::kReady, "unreadable", "check-access",
          loadersOfKind<kUnreadable>},
    Check{code::kLoaderNotAProgram, kWarning, V::kReady, "loader-not-a-program", "replace-loader",
          loadersOfKind<kNotAProgram>},
    Check{code::kLoaderNot32Bit, kWarning, V::kReady, "not-32-bit", "replace-loader-32-bit",
          loadersOfKind<kNot32Bit>},
    Check{code::kLoaderNotADll, kWarning, V::kReady, "loader-not-a-dll", "replace-loader",
          loadersOfKind<kNotALibrary>},
    Check{code::kLoaderDamaged, kWarning, V::kReady, "damaged", "replace-loader",
          loadersOfKind<kDamaged>},
    Check{code::kLoaderElsewhere, kWarning, V::kReady, "loader-elsewhere", "move-loader",
          loaderElsewhereRows},
    Check{code::kLoaderMisnamed, kWarning, V::kReady, "loader-misnamed", "rename-loader",
          loadersMisnamed<false>},
    Check{code::kLoaderHiddenExtension, kWarning, V::kReady, "loader-hidden-extension",
          "show-extensions-and-rename", loadersMisnamed<true>},
};

}  // namespace

// The span refers to the constant table, so it stays valid for the whole run.
std::span<const Check> allChecks() {
  return kChecks;
}

std::vector<Row> rowsOf(const DoctorFindings& findings) {
  std::vector<Row> rows;
  for (const Check& check : kChecks) {
    // `find` returns a fresh list, which lives as long as this loop. The hits are ours to empty,
    // so their strings are moved into the row and not copied.
    for (Hit& hit : check.find(findings)) {
      std::optional<Message> todo;
      if (!check.todo.empty()) todo = Message{check.todo, std::move(hit.todoArgs)};
      rows.push_back({{check.code,
                       check.severity,
                       {std::move(hit.file)},
                       {check.message, std::move(hit.args)},
                       std::move(todo),
                       std::move(hit.details)},
                      check.verdict});
    }
  }
  return rows;
}

// Relies on the enum's values rising with gravity from kReady, as `max` compares them directly. No
// rows at all also give kReady.
Verdict verdictOf(std::span<const Row> rows) {
  Verdict verdict = Verdict::kReady;
  for (const Row& row : rows) verdict = std::max(verdict, row.verdict);
  return verdict;
}

// The row that explains the verdict, or null when all is ready. It points into the caller's rows
// and is valid only as long as they are. If both the plug-in and the loader are missing, both rows
// say kNotInstalled and the plug-in's wins, as it comes first.
const Row* headlineRow(std::span<const Row> rows) {
  Verdict verdict = verdictOf(rows);
  if (verdict == Verdict::kReady) return nullptr;
  // The search cannot run off the end: a verdict other than kReady was taken from one of these
  // same rows.
  return &*std::find_if(rows.begin(), rows.end(),
                        [verdict](const Row& row) { return row.verdict == verdict; });
}

}  // namespace wardrift::doctor
