// The checks table on findings made by hand: each row's case gives its code,
// the copy's verdict and the row's sentence; and the table keeps its own
// rules (codes known, messages there, severities that match the verdicts).
#include "tools/doctor/checks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "findings_by_hand.h"
#include "tools/common/codes.h"
#include "tools/doctor/messages.h"

namespace wardrift::doctor {
namespace {

using enum LibraryKind;
using testing_support::library;
using testing_support::readyCopy;

struct CheckCase {
  std::string_view code;
  std::function<void(DoctorFindings&)> shape;  // from a ready copy
  Verdict verdict;                             // the copy's
  const char* sentence;                        // the row's, in English
};

void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << c.code;
}

void unknownBuild(DoctorFindings& f) {
  f.image.build = HostBuild::kUnknown;
  f.image.tickHookInstalls = false;
}

void noLoader(DoctorFindings& f) {
  f.install.loaders.clear();
}

void shopWithoutClothesSection(DoctorFindings& f) {
  f.shop.clothesSection = false;
  f.shop.picks = {};
}

std::function<void(DoctorFindings&)> shopNotOpened(OpenFailure failure) {
  return [failure](DoctorFindings& f) {
    shopWithoutClothesSection(f);
    f.shop.found = false;
    f.shop.openFailure = failure;
  };
}

// A broken copy in place of the plug-in, or of the loader.
std::function<void(DoctorFindings&)> pluginAs(LibraryKind kind) {
  return [kind](DoctorFindings& f) { f.install.pluginCopies.front().kind = kind; };
}
std::function<void(DoctorFindings&)> loaderAs(LibraryKind kind) {
  return [kind](DoctorFindings& f) { f.install.loaders.front().kind = kind; };
}

const CheckCase kCases[] = {
    // What was given.
    {code::kExaminedTheGameBeside,
     [](DoctorFindings& f) {
       f.dropped = Dropped{"G/scripts/wardrift.asi", false};
     },
     Verdict::kReady,
     "scripts/wardrift.asi is not the game's program: the doctor examined game.exe, the game "
     "beside it."},
    {code::kExaminedTheGameOfTheShopFile,
     [](DoctorFindings& f) {
       f.dropped = Dropped{"G/data/shopping.dat", true};
     },
     Verdict::kReady,
     "data/shopping.dat is the game's shop file: the doctor examined game.exe, the game it "
     "belongs to."},
    // The game's program.
    {code::kGameBuildKnown, [](DoctorFindings&) {}, Verdict::kReady,
     "This is build 1001 of the game, one that Wardrift knows."},
    {code::kGameBuildUnknown, unknownBuild, Verdict::kNoTick,
     "This build of the game is not one that Wardrift knows, so Wardrift cannot hook into it."},
    {code::kNotTheGame,
     [](DoctorFindings& f) {
       unknownBuild(f);
       f.image.tickSiteIsCall = false;
       f.image.watchedCall.reset();
     },
     Verdict::kNotTheGame, "game.exe is not the game: the game's code is not in it."},
    {code::kOtherProgram,
     [](DoctorFindings& f) {
       f.image = {HostBuild::kUnknown, 0, std::nullopt, false, false, "a 64-bit program"};
     },
     Verdict::kNotTheGame, "game.exe is another program, not the game."},
    {code::kFrameHookFits, [](DoctorFindings&) {}, Verdict::kReady,
     "Wardrift can hook into the game's frames."},
    {code::kFrameHookSiteChanged, [](DoctorFindings& f) { f.image.tickHookInstalls = false; },
     Verdict::kNoTick,
     "The game's program has been changed where Wardrift hooks into the game's frames."},
    {code::kWatchedCallFound, [](DoctorFindings&) {}, Verdict::kReady,
     "The moment Wardrift waits for is in the game's code."},
    {code::kWatchedCallMissing, [](DoctorFindings& f) { f.image.watchedCall.reset(); },
     Verdict::kNoRedress,
     "The moment Wardrift waits for is not in the game's code, so no new outfit ever comes."},
    // The shop file.
    {code::kShopPathTooLong,
     [](DoctorFindings& f) {
       f.shop = {};
       f.shop.pathTooLong = true;
     },
     Verdict::kDefaultsOnly,
     "The game's folder path is too long for Wardrift to open data\\shopping.dat."},
    {code::kShopMissing, shopNotOpened(OpenFailure::kMissing), Verdict::kDefaultsOnly,
     "data\\shopping.dat is not in the game's folder."},
    {code::kShopHeldOpen, shopNotOpened(OpenFailure::kHeldOpen), Verdict::kDefaultsOnly,
     "data\\shopping.dat is held open by another program, which keeps Wardrift from reading "
     "it."},
    {code::kShopNoPermission, shopNotOpened(OpenFailure::kNoPermission), Verdict::kDefaultsOnly,
     "data\\shopping.dat may not be read with your user account, so Wardrift cannot read it "
     "either."},
    {code::kShopIsAFolder, shopNotOpened(OpenFailure::kFolder), Verdict::kDefaultsOnly,
     "data\\shopping.dat is a folder, not the shop file."},
    {code::kShopNotAFile, shopNotOpened(OpenFailure::kNotAFile), Verdict::kDefaultsOnly,
     "data\\shopping.dat is not a regular file (it is a device or a pipe), so Wardrift cannot "
     "read it."},
    {code::kShopUnreadable, shopNotOpened(OpenFailure::kOther), Verdict::kDefaultsOnly,
     "Wardrift cannot read data\\shopping.dat: the system failed to open it."},
    {code::kShopUtf16,
     [](DoctorFindings& f) {
       shopWithoutClothesSection(f);
       f.shop.utf16 = true;
     },
     Verdict::kDefaultsOnly,
     "data\\shopping.dat is UTF-16 text, two bytes to a character, which Wardrift cannot read."},
    {code::kShopByteOrderMark,
     [](DoctorFindings& f) {
       shopWithoutClothesSection(f);
       f.shop.byteOrderMark = true;
     },
     Verdict::kDefaultsOnly,
     "data\\shopping.dat begins with a byte order mark, which hides its first line from "
     "Wardrift."},
    {code::kShopNoClothesSection, shopWithoutClothesSection, Verdict::kDefaultsOnly,
     "data\\shopping.dat has no clothes section."},
    {code::kShopNothingToDraw, [](DoctorFindings& f) { f.shop.picks = {}; }, Verdict::kDefaultsOnly,
     "data\\shopping.dat has no clothes for the slots Wardrift dresses."},
    {code::kShopClothesCounted, [](DoctorFindings&) {}, Verdict::kReady,
     "data\\shopping.dat has clothes for Wardrift to draw. The doctor counts every item as "
     "available; the game itself may hold some back."},
    {code::kShopLinesNotTaken, [](DoctorFindings& f) { f.shop.notTaken = 3; }, Verdict::kReady,
     "Clothes lines of data\\shopping.dat that Wardrift leaves out: 3."},
    // Wardrift's copies.
    {code::kPluginLoads, [](DoctorFindings&) {}, Verdict::kReady,
     "wardrift.asi is Wardrift, and the game can load it."},
    {code::kPluginMissing, [](DoctorFindings& f) { f.install.pluginCopies.clear(); },
     Verdict::kNotInstalled,
     "wardrift.asi is not in the game's folder, nor in its scripts or plugins folder."},
    {code::kPluginNoneLoads, pluginAs(kDamaged), Verdict::kNotInstalled,
     "There is no copy of Wardrift that the game can load."},
    {code::kPluginFolder, pluginAs(kFolder), Verdict::kNotInstalled,
     "wardrift.asi is a folder, not the plug-in."},
    {code::kPluginUnreadable, pluginAs(kUnreadable), Verdict::kNotInstalled,
     "wardrift.asi cannot be read."},
    {code::kPluginNotAProgram, pluginAs(kNotAProgram), Verdict::kNotInstalled,
     "wardrift.asi is not a Windows program, so it is not Wardrift (perhaps a text file or a "
     "broken download)."},
    {code::kPluginNot32Bit, pluginAs(kNot32Bit), Verdict::kNotInstalled,
     "wardrift.asi is not a 32-bit program (perhaps a 64-bit one), so the game, a 32-bit "
     "program, cannot load it."},
    {code::kPluginNotADll, pluginAs(kNotALibrary), Verdict::kNotInstalled,
     "wardrift.asi is a program, not the plug-in."},
    {code::kPluginDamaged, pluginAs(kDamaged), Verdict::kNotInstalled, "wardrift.asi is damaged."},
    {code::kPluginNameSkipped,
     [](DoctorFindings& f) { f.install.pluginCopies.front().path = "G/wardrift.dll"; },
     Verdict::kNotInstalled,
     "wardrift.dll is Wardrift under a name that plug-in loaders skip: they load only names "
     "that end in .asi."},
    {code::kPluginHiddenExtension,
     [](DoctorFindings& f) { f.install.pluginCopies.front().path = "G/wardrift.asi.txt"; },
     Verdict::kNotInstalled,
     "wardrift.asi.txt is Wardrift, but its name ends in .txt, which File Explorer hides, so it "
     "looks like wardrift.asi there: plug-in loaders skip it."},
    {code::kPluginSpareNameSkipped,
     [](DoctorFindings& f) {
       f.install.pluginCopies.push_back(library("G/wardrift.asi.txt", kLibrary32));
     },
     Verdict::kReady,
     "wardrift.asi.txt is Wardrift under a name that plug-in loaders skip: they load only names "
     "that end in .asi."},
    {code::kPluginCopiesOneBesideTheGame,
     [](DoctorFindings& f) {
       f.install.pluginCopies.push_back(library("G/scripts/wardrift.asi", kLibrary32));
     },
     Verdict::kReady, "More than one copy of Wardrift would load, and only one of them acts."},
    {code::kPluginCopiesNoneBesideTheGame,
     [](DoctorFindings& f) {
       f.install.pluginCopies = {library("G/scripts/wardrift.asi", kLibrary32),
                                 library("G/plugins/wardrift.asi", kLibrary32)};
     },
     Verdict::kReady, "More than one copy of Wardrift would load, and only one of them acts."},
    // The plug-in loader.
    {code::kLoaderFound, [](DoctorFindings&) {}, Verdict::kReady,
     "dinput8.dll is a plug-in loader."},
    {code::kLoaderMissing, noLoader, Verdict::kNotInstalled,
     "There is no plug-in loader beside the game, so nothing will load wardrift.asi."},
    {code::kLoaderNoneWorks, loaderAs(kDamaged), Verdict::kNotInstalled,
     "No plug-in loader beside the game works, so nothing will load wardrift.asi."},
    {code::kLoaderFolder, loaderAs(kFolder), Verdict::kNotInstalled,
     "dinput8.dll is a folder, not a plug-in loader."},
    {code::kLoaderUnreadable, loaderAs(kUnreadable), Verdict::kNotInstalled,
     "dinput8.dll cannot be read."},
    {code::kLoaderNotAProgram, loaderAs(kNotAProgram), Verdict::kNotInstalled,
     "dinput8.dll is not a Windows program, so it is not a plug-in loader (perhaps a text file "
     "or a broken download)."},
    {code::kLoaderNot32Bit, loaderAs(kNot32Bit), Verdict::kNotInstalled,
     "dinput8.dll is not a 32-bit program (perhaps a 64-bit one), so the game, a 32-bit "
     "program, cannot load it."},
    {code::kLoaderNotADll, loaderAs(kNotALibrary), Verdict::kNotInstalled,
     "dinput8.dll is a program, not a plug-in loader."},
    {code::kLoaderDamaged, loaderAs(kDamaged), Verdict::kNotInstalled, "dinput8.dll is damaged."},
    {code::kLoaderElsewhere,
     [](DoctorFindings& f) {
       noLoader(f);
       f.install.loadersElsewhere = {library("G/scripts/dinput8.dll", kLibrary32)};
     },
     Verdict::kNotInstalled,
     "scripts/dinput8.dll is a plug-in loader, but a loader works only beside the game."},
    {code::kLoaderMisnamed,
     [](DoctorFindings& f) {
       LibraryFile loader = f.install.loaders.front();
       loader.path = "G/dinput8 (1).dll";
       f.install.loaders.clear();
       f.install.misnamedLoaders = {{loader, {"dinput8.dll", ""}}};
     },
     Verdict::kNotInstalled,
     "dinput8 (1).dll is a plug-in loader under a name that a download or a copy made: Windows "
     "loads it only as dinput8.dll."},
    {code::kLoaderHiddenExtension,
     [](DoctorFindings& f) {
       LibraryFile loader = f.install.loaders.front();
       loader.path = "G/dinput8.dll.txt";
       f.install.loaders.clear();
       f.install.misnamedLoaders = {{loader, {"dinput8.dll", ".txt"}}};
     },
     Verdict::kNotInstalled,
     "dinput8.dll.txt is a plug-in loader, but its name ends in .txt, which File Explorer hides, "
     "so it looks like dinput8.dll there: Windows loads it only as dinput8.dll."},
};

class ChecksTable : public testing::TestWithParam<CheckCase> {};

TEST_P(ChecksTable, EachRowsCaseGivesItsCodeTheCopysVerdictAndTheRowsSentence) {
  const CheckCase& c = GetParam();
  DoctorFindings findings = readyCopy();
  c.shape(findings);
  std::vector<Row> rows = rowsOf(findings);
  EXPECT_EQ(verdictOf(rows), c.verdict);
  auto row = std::find_if(rows.begin(), rows.end(),
                          [&](const Row& r) { return r.finding.code == c.code; });
  ASSERT_NE(row, rows.end());
  const MessageCatalogue& messages = englishMessages();
  EXPECT_EQ(messages.format(row->finding.message), c.sentence);
  // Every argument of the sentence and the thing to do is given.
  std::vector<Message> said{row->finding.message};
  if (row->finding.todo) said.push_back(*row->finding.todo);
  for (const Message& message : said) {
    for (std::string_view name : argumentNames(*messages.find(message.id))) {
      EXPECT_TRUE(std::any_of(message.args.begin(), message.args.end(),
                              [&](const MessageArg& arg) { return arg.name == name; }))
          << message.id << " lacks {" << name << "}";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ChecksTable, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.code); });

TEST(ChecksTable, HasACaseForEveryRow) {
  std::set<std::string_view> cased;
  for (const CheckCase& c : kCases) cased.insert(c.code);
  for (const Check& check : allChecks()) EXPECT_TRUE(cased.count(check.code)) << check.code;
}

TEST(ChecksTable, GivesEachRowAKnownCodeOnceAndMessagesThatExist) {
  std::set<std::string_view> seen;
  const MessageCatalogue& messages = englishMessages();
  for (const Check& check : allChecks()) {
    EXPECT_TRUE(seen.insert(check.code).second) << check.code << " twice";
    EXPECT_FALSE(codeTitle(check.code).empty()) << check.code;
    EXPECT_TRUE(messages.find(check.message)) << check.message;
    if (!check.todo.empty()) {
      EXPECT_TRUE(messages.find(check.todo)) << check.todo;
    }
  }
}

TEST(ChecksTable, HasASentenceForEveryVerdict) {
  const MessageCatalogue& messages = englishMessages();
  for (const auto& [verdict, name] : kVerdictNames) EXPECT_TRUE(messages.find(name)) << name;
  EXPECT_TRUE(messages.find("ready-with-warnings"));
}

// The reports mark a row by its severity and the verdict comes from the
// rows' verdicts: a row is a problem exactly when it leads away from ready,
// and each problem says what to do.
TEST(ChecksTable, MarksAsProblemsExactlyTheRowsThatLeadAwayFromReady) {
  for (const Check& check : allChecks()) {
    EXPECT_EQ(check.severity == Severity::kProblem, check.verdict != Verdict::kReady) << check.code;
    if (check.severity >= Severity::kWarning) {
      EXPECT_FALSE(check.todo.empty()) << check.code;
    }
  }
}

TEST(ChecksTable, FindsAReadyCopyReadyWithNothingToStopIt) {
  std::vector<Row> rows = rowsOf(readyCopy());
  EXPECT_EQ(verdictOf(rows), Verdict::kReady);
  EXPECT_EQ(headlineRow(rows), nullptr);
  for (const Row& row : rows) EXPECT_EQ(row.finding.severity, Severity::kFine) << row.finding.code;
}

// The game's code weighs more than the install, and among its faults no
// frame hook weighs more than no watched call.
TEST(ChecksTable, HeadsTheReportWithTheFirstRowOfTheHeaviestVerdict) {
  DoctorFindings findings = readyCopy();
  noLoader(findings);
  findings.image.watchedCall.reset();
  findings.image.tickHookInstalls = false;
  std::vector<Row> rows = rowsOf(findings);
  EXPECT_EQ(verdictOf(rows), Verdict::kNoTick);
  ASSERT_NE(headlineRow(rows), nullptr);
  EXPECT_EQ(headlineRow(rows)->finding.code, code::kFrameHookSiteChanged);
}

}  // namespace
}  // namespace wardrift::doctor
