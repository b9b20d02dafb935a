// The stable codes of both tools' findings, in one table. A code, once
// given, keeps its meaning and is never given to another finding; the
// READMEs list the same table, which a test checks.
#pragma once

#include <span>
#include <string_view>

namespace wardrift {

struct CodeEntry {
  std::string_view code;
  std::string_view title;  // short, in English, as the READMEs list it
};

std::span<const CodeEntry> allCodes();

// The title of `code`; empty for a code the table lacks.
std::string_view codeTitle(std::string_view code);

// W1xx the game's executable (the doctor), W2xx the shop file (both tools),
// W3xx Wardrift's copies (the doctor), W4xx the plug-in loader (the doctor),
// W5xx the item table (the catalogue tool), W9xx the input given (W900 on
// the doctor's, W950 on the catalogue tool's).
namespace code {

// The shop file, as both tools tell it.
inline constexpr std::string_view kShopMissing = "W201";
inline constexpr std::string_view kShopPathTooLong = "W202";
inline constexpr std::string_view kShopUtf16 = "W203";
inline constexpr std::string_view kShopByteOrderMark = "W204";
inline constexpr std::string_view kShopNoClothesSection = "W205";
inline constexpr std::string_view kShopNothingToDraw = "W206";
inline constexpr std::string_view kShopLinesNotTaken = "W207";

// The catalogue tool's notes on the shop file and the reasons it gives for
// an entry line not taken.
inline constexpr std::string_view kShopCrOnlyLineEnds = "W210";
inline constexpr std::string_view kShopLoneCr = "W211";
inline constexpr std::string_view kShopCtrlZ = "W212";
inline constexpr std::string_view kShopNulByte = "W213";
inline constexpr std::string_view kShopCutLine = "W214";
inline constexpr std::string_view kShopSectionInsideClothes = "W215";
inline constexpr std::string_view kShopClothesBeforePrices = "W216";
inline constexpr std::string_view kShopSectionNameNear = "W217";
inline constexpr std::string_view kShopEndInOtherCase = "W218";
inline constexpr std::string_view kShopSectionWordNear = "W219";
inline constexpr std::string_view kShopEntryOutsideClothes = "W220";
inline constexpr std::string_view kShopEmptyField = "W221";
inline constexpr std::string_view kShopSlotNeverDrawn = "W222";
inline constexpr std::string_view kShopSlotNotPlain = "W223";
inline constexpr std::string_view kShopTooLarge = "W224";
inline constexpr std::string_view kShopNotText = "W225";
inline constexpr std::string_view kEntryFewerThanFourFields = "W230";
inline constexpr std::string_view kEntrySlotOutOfRange = "W231";
inline constexpr std::string_view kEntryItemNotInTable = "W232";
inline constexpr std::string_view kEntryItemNotFlagged = "W233";

// The item table, as the catalogue tool reads it (--items).
inline constexpr std::string_view kTableItemBeyondSearched = "W501";
inline constexpr std::string_view kTableFlaggedLater = "W502";
inline constexpr std::string_view kTableOtherCharset = "W503";
inline constexpr std::string_view kTableUtf16 = "W510";
inline constexpr std::string_view kTableNoFlag = "W511";
inline constexpr std::string_view kTableMoreThanNameFlag = "W512";
inline constexpr std::string_view kTableFlagNotInteger = "W513";

// The catalogue tool's input.
inline constexpr std::string_view kCatalogueBadArgument = "W950";
inline constexpr std::string_view kCatalogueFileUnopenable = "W951";
inline constexpr std::string_view kCatalogueFileUnreadable = "W952";
inline constexpr std::string_view kCatalogueTableUnreadable = "W953";

// The doctor's: the game's executable.
inline constexpr std::string_view kGameBuildKnown = "W101";
inline constexpr std::string_view kGameBuildUnknown = "W102";
inline constexpr std::string_view kNotTheGame = "W103";
inline constexpr std::string_view kOtherProgram = "W104";
inline constexpr std::string_view kFrameHookFits = "W105";
inline constexpr std::string_view kFrameHookSiteChanged = "W106";
inline constexpr std::string_view kWatchedCallFound = "W107";
inline constexpr std::string_view kWatchedCallMissing = "W108";
inline constexpr std::string_view kExaminedTheGameBeside = "W109";
inline constexpr std::string_view kExaminedTheGameOfTheShopFile = "W110";
// The doctor's: the shop file's clothes as it counts them.
inline constexpr std::string_view kShopClothesCounted = "W208";
// The doctor's: the shop file there, but not for the plug-in to read.
inline constexpr std::string_view kShopHeldOpen = "W240";
inline constexpr std::string_view kShopNoPermission = "W241";
inline constexpr std::string_view kShopIsAFolder = "W242";
inline constexpr std::string_view kShopNotAFile = "W243";
inline constexpr std::string_view kShopUnreadable = "W244";
// The doctor's: Wardrift's copies.
inline constexpr std::string_view kPluginLoads = "W301";
inline constexpr std::string_view kPluginMissing = "W302";
inline constexpr std::string_view kPluginNoneLoads = "W303";
inline constexpr std::string_view kPluginFolder = "W304";
inline constexpr std::string_view kPluginUnreadable = "W305";
inline constexpr std::string_view kPluginNotAProgram = "W306";
inline constexpr std::string_view kPluginNot32Bit = "W307";
inline constexpr std::string_view kPluginNotADll = "W308";
inline constexpr std::string_view kPluginDamaged = "W309";
inline constexpr std::string_view kPluginNameSkipped = "W310";
inline constexpr std::string_view kPluginSpareNameSkipped = "W311";
inline constexpr std::string_view kPluginCopiesOneBesideTheGame = "W312";
inline constexpr std::string_view kPluginCopiesNoneBesideTheGame = "W313";
inline constexpr std::string_view kPluginHiddenExtension = "W314";
// The doctor's: the plug-in loader.
inline constexpr std::string_view kLoaderFound = "W401";
inline constexpr std::string_view kLoaderMissing = "W402";
inline constexpr std::string_view kLoaderNoneWorks = "W403";
inline constexpr std::string_view kLoaderFolder = "W404";
inline constexpr std::string_view kLoaderUnreadable = "W405";
inline constexpr std::string_view kLoaderNotAProgram = "W406";
inline constexpr std::string_view kLoaderNot32Bit = "W407";
inline constexpr std::string_view kLoaderNotADll = "W408";
inline constexpr std::string_view kLoaderDamaged = "W409";
inline constexpr std::string_view kLoaderElsewhere = "W410";
inline constexpr std::string_view kLoaderMisnamed = "W411";
inline constexpr std::string_view kLoaderHiddenExtension = "W412";
// The doctor's: the input given.
inline constexpr std::string_view kUnknownOption = "W900";
inline constexpr std::string_view kNoSuchFile = "W902";
inline constexpr std::string_view kCannotOpen = "W903";
inline constexpr std::string_view kTooLargeForTheGame = "W904";
inline constexpr std::string_view kShortcut = "W905";
inline constexpr std::string_view kNotAWindowsProgram = "W906";
inline constexpr std::string_view kDamagedProgram = "W907";
inline constexpr std::string_view kNoGameFound = "W908";
inline constexpr std::string_view kSeveralGames = "W909";
inline constexpr std::string_view kFolderUnlistable = "W910";
inline constexpr std::string_view kOutOfMemory = "W911";
inline constexpr std::string_view kShopFileGiven = "W912";

}  // namespace code
}  // namespace wardrift
