/*
 * Pairs each listed code with a short fixed title and answers two questions about the pairs: the
 * whole list, and the title of one code. Both functions read the same constant table, which
 * nothing else can reach because it stands in the unnamed namespace. Titles say what kind of
 * finding a code is and take no arguments; counts, names and places belong to the messages that
 * rules such as those in text_rules.cpp build. The table never changes while the program runs, so
 * no order of calls is needed.
 */
#include "tools/common/codes.h"

#include <algorithm>
#include <array>

namespace wardrift {
namespace {

// The array's size is deduced from its entries, so adding a code means adding one line here and no
// count to keep. An entry left out is no compile error: the code can still be used in findings,
// but allCodes does not list it and codeTitle has no title for it. The order of the lines is the
// order in which allCodes gives them, so a new entry belongs in its group. A number inside a
// title, such as the 511 of kShopCutLine, is plain text and does not follow kMaxPieceBytes.
constexpr std::array kCodes{
    // The shop file.
    CodeEntry{code::kShopMissing, "no shop file"},
    CodeEntry{code::kShopPathTooLong, "the shop file's path is too long for the plug-in"},
    CodeEntry{code::kShopUtf16, "the shop file is UTF-16 text"},
    CodeEntry{code::kShopByteOrderMark, "the shop file begins with a byte order mark"},
    CodeEntry{code::kShopNoClothesSection, "no clothes section"},
    CodeEntry{code::kShopNothingToDraw, "no clothes for the slots a re-dress sets"},
    CodeEntry{code::kShopLinesNotTaken, "clothes lines left out"},

    // The catalogue tool's notes and reasons for a line not taken.
    CodeEntry{code::kShopCrOnlyLineEnds, "every line ends with a CR alone"},
    CodeEntry{code::kShopLoneCr, "a line end written as a CR alone"},
    CodeEntry{code::kShopCtrlZ, "a Ctrl-Z byte ends the file early"},
    CodeEntry{code::kShopNulByte, "a NUL byte hides the rest of a line"},
    CodeEntry{code::kShopCutLine, "a line cut at 511 bytes"},
    CodeEntry{code::kShopSectionInsideClothes, "a section line inside the clothes section"},
    CodeEntry{code::kShopClothesBeforePrices, "the clothes section before the prices section"},
    CodeEntry{code::kShopSectionNameNear, "a section name one letter from a known one"},
    CodeEntry{code::kShopEndInOtherCase, "an end line not in small letters"},
    CodeEntry{code::kShopSectionWordNear, "a first word one case or letter from section"},
    CodeEntry{code::kShopEntryOutsideClothes, "an entry outside the clothes section"},
    CodeEntry{code::kShopEmptyField, "an empty field between two commas"},
    CodeEntry{code::kShopSlotNeverDrawn, "an entry in a slot a re-dress never sets"},
    CodeEntry{code::kShopSlotNotPlain, "a slot that is not a plain decimal number"},
    CodeEntry{code::kShopTooLarge, "a shop file too large to read at every re-dress"},
    CodeEntry{code::kShopNotText, "not a shop file: a program, an archive or other binary data"},
    CodeEntry{code::kEntryFewerThanFourFields, "an entry line with fewer than four fields"},
    CodeEntry{code::kEntrySlotOutOfRange, "an entry's slot out of range"},
    CodeEntry{code::kEntryItemNotInTable, "an entry's item not in the item table"},
    CodeEntry{code::kEntryItemNotFlagged, "an entry's item not flagged"},
    // The item table.
    CodeEntry{code::kTableItemBeyondSearched, "an item beyond the positions the game searches"},
    CodeEntry{code::kTableFlaggedLater, "an item flagged only at a later position"},
    CodeEntry{code::kTableOtherCharset, "the item table and the shop file in different encodings"},
    CodeEntry{code::kTableUtf16, "the item table is UTF-16 text"},
    CodeEntry{code::kTableNoFlag, "an item table line without FLAG"},
    CodeEntry{code::kTableMoreThanNameFlag, "an item table line with more than NAME FLAG"},
    CodeEntry{code::kTableFlagNotInteger, "an item table FLAG that is not an integer"},
    // The catalogue tool's input.
    CodeEntry{code::kCatalogueBadArgument, "a bad argument"},
    CodeEntry{code::kCatalogueFileUnopenable, "FILE cannot be opened"},
    CodeEntry{code::kCatalogueFileUnreadable, "FILE cannot be read to its end"},
    CodeEntry{code::kCatalogueTableUnreadable, "TABLE cannot be read"},
    // The doctor's: the game's executable.
    CodeEntry{code::kGameBuildKnown, "a build of the game that Wardrift knows"},
    CodeEntry{code::kGameBuildUnknown, "a build of the game that Wardrift does not know"},
    CodeEntry{code::kNotTheGame, "not the game: its code is not where the game has it"},
    CodeEntry{code::kOtherProgram, "another program: 64-bit, or made to load elsewhere"},
    CodeEntry{code::kFrameHookFits, "the frame hook can go in"},
    CodeEntry{code::kFrameHookSiteChanged, "the game's code is changed where the frame hook goes"},
    CodeEntry{code::kWatchedCallFound, "the moment Wardrift waits for is in the game's code"},
    CodeEntry{code::kWatchedCallMissing, "the moment Wardrift waits for is not in the game's code"},
    CodeEntry{code::kExaminedTheGameBeside, "a file beside the game given: the game examined"},
    CodeEntry{code::kExaminedTheGameOfTheShopFile, "the shop file given: its game examined"},
    CodeEntry{code::kShopClothesCounted, "the clothes to draw, counted per slot"},
    CodeEntry{code::kShopHeldOpen, "the shop file is held open by another program"},
    CodeEntry{code::kShopNoPermission, "the shop file may not be read"},
    CodeEntry{code::kShopIsAFolder, "a folder under the shop file's name"},
    CodeEntry{code::kShopNotAFile, "the shop file is not a regular file"},
    CodeEntry{code::kShopUnreadable, "the shop file cannot be read"},
    // The doctor's: Wardrift's copies.
    CodeEntry{code::kPluginLoads, "a copy of Wardrift that the game can load"},
    CodeEntry{code::kPluginMissing, "no copy of Wardrift"},
    CodeEntry{code::kPluginNoneLoads, "no copy of Wardrift that the game can load"},
    CodeEntry{code::kPluginFolder, "a folder under the plug-in's name"},
    CodeEntry{code::kPluginUnreadable, "a copy that cannot be read"},
    CodeEntry{code::kPluginNotAProgram, "a file named as the plug-in that is no Windows program"},
    CodeEntry{code::kPluginNot32Bit, "a copy that is not 32-bit"},
    CodeEntry{code::kPluginNotADll, "a program named as the plug-in that is no DLL"},
    CodeEntry{code::kPluginDamaged, "a damaged copy"},
    CodeEntry{code::kPluginNameSkipped, "Wardrift under a name that loaders skip"},
    CodeEntry{code::kPluginSpareNameSkipped, "a spare copy under a name that loaders skip"},
    CodeEntry{code::kPluginCopiesOneBesideTheGame, "several copies load, one beside the game"},
    CodeEntry{code::kPluginCopiesNoneBesideTheGame, "several copies load, none beside the game"},
    CodeEntry{code::kPluginHiddenExtension, "Wardrift behind an extension that Explorer hides"},
    // The doctor's: the plug-in loader.
    CodeEntry{code::kLoaderFound, "a plug-in loader beside the game"},
    CodeEntry{code::kLoaderMissing, "no plug-in loader beside the game"},
    CodeEntry{code::kLoaderNoneWorks, "no plug-in loader that works beside the game"},
    CodeEntry{code::kLoaderFolder, "a folder under a loader's name"},
    CodeEntry{code::kLoaderUnreadable, "a loader that cannot be read"},
    CodeEntry{code::kLoaderNotAProgram, "a file under a loader's name that is no Windows program"},
    CodeEntry{code::kLoaderNot32Bit, "a loader that is not 32-bit"},
    CodeEntry{code::kLoaderNotADll, "a program under a loader's name that is no DLL"},
    CodeEntry{code::kLoaderDamaged, "a damaged loader"},
    CodeEntry{code::kLoaderElsewhere, "a loader in scripts or plugins, where none works"},
    CodeEntry{code::kLoaderMisnamed, "a loader under a name a download or a copy made"},
    CodeEntry{code::kLoaderHiddenExtension, "a loader behind an extension that Explorer hides"},
    // The doctor's: the input given. W901 (a second game on the command line)
    // is no more: several are examined in turn.
    CodeEntry{code::kUnknownOption, "an unknown option"},
    CodeEntry{code::kNoSuchFile, "no such file or folder"},
    CodeEntry{code::kCannotOpen, "the file cannot be read"},
    CodeEntry{code::kTooLargeForTheGame, "a file too large to be the game"},
    CodeEntry{code::kShortcut, "a shortcut, not the game's program"},
    CodeEntry{code::kNotAWindowsProgram, "not a Windows program"},
    CodeEntry{code::kDamagedProgram, "a damaged Windows program"},
    CodeEntry{code::kNoGameFound, "no game found"},
    CodeEntry{code::kSeveralGames, "several games found"},
    CodeEntry{code::kFolderUnlistable, "a folder that cannot be listed"},
    CodeEntry{code::kOutOfMemory, "out of memory"},
    CodeEntry{code::kShopFileGiven, "a shop file given, outside a game's data folder"},
};

}  // namespace

// A view of the table itself, not a copy: it costs nothing to call and stays valid for the whole
// run, since the array has static storage. The entries are const and come in the order written
// above, grouped by subject and not sorted by code.
std::span<const CodeEntry> allCodes() {
  return kCodes;
}

// Looks a title up by the code's exact text; case and blanks count. For code::kOutOfMemory the
// search passes the entries before it and returns "out of memory". The result views the table's
// text, so a caller may keep it without copying, even after the string given as `code` is gone.
std::string_view codeTitle(std::string_view code) {
  // A linear search, because the table is not sorted by code; it must not become a binary search
  // unless the order changes too. The first match wins, so if a code were listed twice, its second
  // title would never be returned, though allCodes would show both.
  auto entry = std::find_if(kCodes.begin(), kCodes.end(),
                            [code](const CodeEntry& e) { return e.code == code; });
  // end() must not be dereferenced, so an unlisted code gives an empty title and no error. A
  // retired code such as W901, which has no entry, ends here as well. Callers can tell the cases
  // apart by testing for empty, as long as no entry is given an empty title.
  return entry == kCodes.end() ? std::string_view{} : entry->title;
}

}  // namespace wardrift
