// The doctor as a command-line tool: its arguments, where it finds the game
// when given a folder or nothing, its output, and when it waits to close.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>

#include "game_copy.h"
#include "host/host_addresses.h"
#include "pe_writer.h"
#include "tools/common/console_pause.h"
#include "tools/common/display_text.h"
#include "tools/common/wardrift_version.h"
#include "tools/doctor/doctor.h"

namespace wardrift::doctor {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;
using testing_support::DoctorRun;
using testing_support::GameCopy;
using testing_support::HostExecutable;

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

// The executable alone, with the watched call in place: a copy that the doctor knows as the game
// but finds no plug-in or loader for, hence exit code 1 where it is examined.
std::vector<std::uint8_t> gameBytes() {
  HostExecutable exe;
  exe.putCall(host::kScanRegion + 0x800, host::kWatchedRoutine);
  return exe.bytes();
}

struct ArgumentCase {
  const char* name;
  // The word GAME stands for the path of the test's executable.
  std::vector<std::string> args;
  int exitCode;
  std::string out;  // the start of standard output
  std::string err;  // all of standard error
};

// GoogleTest finds this through the argument's namespace and prints the case's name in place of
// its raw bytes.
void PrintTo(const ArgumentCase& c, std::ostream* os) {
  *os << c.name;
}

class Arguments : public testing::TestWithParam<ArgumentCase> {};

TEST_P(Arguments, AreAnsweredAsCommandLineToolsDo) {
  GameCopy game;
  game.writeExecutable(gameBytes());
  std::vector<std::string> args;
  // An argument is replaced just when the whole of it is GAME; others, such as a path that does
  // not exist, go through unchanged.
  for (const std::string& arg : GetParam().args)
    args.push_back(arg == "GAME" ? game.executable() : arg);
  DoctorRun run = game.runWith(args);
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  // Standard output is matched by its start, so an empty expectation accepts whatever is there.
  // Standard error must match in full, with the test's folder written as GAME.
  EXPECT_THAT(run.out, StartsWith(GetParam().out));
  EXPECT_EQ(game.withoutFolder(run.err), GetParam().err);
}

const std::string kUsageStart =
    "usage: wardrift-doctor [--json] [--lang CODE] [GAME.EXE | GAME-FOLDER | "
    "FILE-IN-A-GAME-FOLDER]...\n";

#ifdef _WIN32
// The same argument asks for help on Windows, with exit code 0, and is a missing path elsewhere,
// with exit code 2.
const ArgumentCase kSlashQuestionMark{
    "SlashQuestionMarkIsHelpOnWindows", {"/?"}, 0, kUsageStart, ""};
#else
const ArgumentCase kSlashQuestionMark{"SlashQuestionMarkIsAPathElsewhere",
                                      {"/?"},
                                      2,
                                      "",
                                      "wardrift-doctor: no such file or folder: /?\n"};
#endif

INSTANTIATE_TEST_SUITE_P(
    Cases, Arguments,
    testing::Values(
        ArgumentCase{"Help", {"--help"}, 0, kUsageStart, ""},
        ArgumentCase{"ShortHelp", {"-h"}, 0, kUsageStart, ""},
        ArgumentCase{"HelpWinsOverABadOption", {"--bogus", "--help"}, 0, kUsageStart, ""},
        ArgumentCase{"Version",
                     {"--version"},
                     0,
                     "wardrift-doctor " + std::string(kWardriftVersion) + "\n",
                     ""},
        ArgumentCase{"UnknownOption",
                     {"--verbose", "GAME"},
                     2,
                     "",
                     "wardrift-doctor: unknown option --verbose (--help lists the options)\n"},
        // Each in turn: the first examined, the second said to be missing.
        ArgumentCase{"ASecondGameThatIsNotThere",
                     {"GAME", "other.exe"},
                     2,
                     "Not installed: ",
                     "wardrift-doctor: no such file or folder: other.exe\n"},
        ArgumentCase{"MissingFile",
                     {"no-such-game.exe"},
                     2,
                     "",
                     "wardrift-doctor: no such file or folder: no-such-game.exe\n"},
        ArgumentCase{"DoubleDashEndsTheOptions",
                     {"--", "--json"},
                     2,
                     "",
                     "wardrift-doctor: no such file or folder: --json\n"},
        kSlashQuestionMark,
        ArgumentCase{"UnknownOptionAnsweredInJsonToo",
                     {"--json", "--verbose"},
                     2,
                     "{\"doctor_version\": \"" + std::string(kWardriftVersion) +
                         "\", \"verdict\": \"error\", \"exit_code\": 2, \"error\": \"unknown "
                         "option --verbose (--help lists the options)\", \"findings\": "
                         "[{\"code\": \"W900\", \"severity\": \"problem\", \"file\": \"\"",
                     "wardrift-doctor: unknown option --verbose (--help lists the options)\n"},

        ArgumentCase{"JsonAfterTheGame", {"GAME", "--json"}, 1, "{\"doctor_version\": ", ""}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Arguments, HelpFitsTheConsolesWidthWithEachOptionsWordsInTheirColumn) {
  ToolResult result = runDoctor({"--help"}, {"wardrift-doctor", 50});
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(displayWidth(line), 50u) << line;
  EXPECT_THAT(result.out, HasSubstr("\n  --json        the findings as one JSON object\n"
                                    "                for each game, one a line (for bad\n"
                                    "                input too)\n"));
}

TEST(Arguments, AnErrorWrapsToTheConsolesWidthButStaysOneLineForJson) {
  const std::vector<std::string> args{"no such game folder/of a player/game.exe"};
  ToolResult text = runDoctor(args, {"wardrift-doctor", 30});
  EXPECT_EQ(text.err,
            "wardrift-doctor: no such file\n"
            "  or folder: no such game\n"
            "  folder/of a player/game.exe\n");
  std::vector<std::string> withJson{"--json"};
  withJson.insert(withJson.end(), args.begin(), args.end());
  EXPECT_EQ(runDoctor(withJson, {"wardrift-doctor", 30}).err,
            "wardrift-doctor: no such file or folder: no such game folder/of a player/game.exe\n");
}

TEST(GameSearch, TakesTheGamesFolderAsTheGamesExecutable) {
  GameCopy game;
  game.writeExecutable(gameBytes());
  // Two bytes that begin like a program but are no game: the folder search has to pass this file
  // over and not report several games.
  game.write("setup.exe", std::vector<std::uint8_t>{'M', 'Z'});
  DoctorRun byFile = game.runWith({"--json", game.executable()});
  DoctorRun byFolder = game.runWith({"--json", game.folder()});
  EXPECT_EQ(byFolder.exitCode, 1);
  EXPECT_EQ(byFolder.err, "");
  EXPECT_EQ(byFolder.out, byFile.out);
}

TEST(GameSearch, WithoutArgumentsLooksBesideTheDoctorThenInTheFolderAbove) {
  GameCopy game;
  game.writeExecutable(gameBytes());
  // The second path puts the doctor in a subfolder, so that the game is one folder above it.
  for (const char* program : {"wardrift-doctor.exe", "Wardrift/wardrift-doctor.exe"}) {
    DoctorRun run = game.runWith({"--json"}, program);
    EXPECT_EQ(run.err, "") << program;
    EXPECT_THAT(game.withoutFolder(run.out), HasSubstr("\"executable\": \"GAME/game.exe\""));
  }
}

TEST(GameSearch, SaysSoWhenItFindsNoGameOrSeveral) {
  GameCopy game;
  game.write("launcher.exe", std::vector<std::uint8_t>{'M', 'Z'});
  game.write("wardrift-doctor.exe", std::vector<std::uint8_t>{'M', 'Z'});  // not named: itself
  DoctorRun none = game.runWith({});
  EXPECT_EQ(none.exitCode, 2);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err,
            "wardrift-doctor: no program of a game build that Wardrift knows beside "
            "wardrift-doctor or in the folder above; drag the game's program onto "
            "wardrift-doctor\n");
  // The other programs looked at, for a bug report.
  EXPECT_THAT(game.runWith({"--json"}).out,
              HasSubstr("\"details\": {\"other_programs\": \"launcher.exe\"}"));

  game.write("game.exe", gameBytes());
  game.write("game-copy.exe", gameBytes());
  DoctorRun several = game.runWith({game.folder()});
  EXPECT_EQ(several.exitCode, 2);
  EXPECT_THAT(game.withoutFolder(several.err),
              MatchesRegex("wardrift-doctor: several programs of the game in GAME: "
                           "GAME.game-copy.exe, GAME.game.exe; give the doctor the one you "
                           "play\n"));
}

// What players drop onto the doctor: the game's program, its folder, or
// anything in it; each stands for the one game it belongs to.
struct DroppedCase {
  const char* name;
  std::vector<std::string> given;     // relative to the game's folder; "." is the folder
  std::vector<std::string> examined;  // the executables examined, in order, by folder and name
  const char* note;                   // a code the report must have; nullptr: none
};

void PrintTo(const DroppedCase& c, std::ostream* os) {
  *os << c.name;
}

class Dropped : public testing::TestWithParam<DroppedCase> {};

// Two games side by side, each with its plug-in, loader, shop file and a
// launcher; the second in a folder of its own beside the first.
void installTwoGames(const GameCopy& game) {
  for (const char* folder : {"", "../second/"}) {
    std::string at(folder);
    game.write(at + "game.exe", gameBytes());
    game.write(at + "data/shopping.dat", "section prices\nsection Clothes\nhat, x, hat, 17\n");
    game.write(at + "scripts/wardrift.asi", testing_support::wardriftLibrary());
    game.write(at + "dinput8.dll", testing_support::libraryFile("2.3.4", "Loader makers"));
    game.write(at + "launcher.exe", std::vector<std::uint8_t>{'M', 'Z'});
    game.write(at + "data/shopping - Copy.dat", "section prices\n");
  }
}

// The executables of the JSON reports by their folder's name and their own.
std::vector<std::string> executablesIn(const std::string& json) {
  std::vector<std::string> executables;
  constexpr std::string_view kKey = "\"executable\": \"";
  for (std::size_t at = json.find(kKey); at != std::string::npos; at = json.find(kKey, at)) {
    at += kKey.size();
    std::filesystem::path path = pathFromUtf8(json.substr(at, json.find('"', at) - at));
    executables.push_back(utf8FromPath(path.parent_path().filename()) + "/" +
                          utf8FromPath(path.filename()));
  }
  return executables;
}

TEST_P(Dropped, StandsForTheGameItBelongsTo) {
  GameCopy game;
  installTwoGames(game);
  std::vector<std::string> args{"--json"};
  for (const std::string& relative : GetParam().given) {
    args.push_back(utf8FromPath((pathFromUtf8(game.folder()) / pathFromUtf8(relative))
                                    .lexically_normal()
                                    .make_preferred()));
  }
  DoctorRun run = game.runWith(args);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(executablesIn(run.out), GetParam().examined) << run.out;
  if (GetParam().note != nullptr) {
    EXPECT_THAT(run.out, HasSubstr(std::string("{\"code\": \"") + GetParam().note + "\""));
  } else {
    EXPECT_THAT(run.out, Not(HasSubstr("\"code\": \"W109\"")));
    EXPECT_THAT(run.out, Not(HasSubstr("\"code\": \"W110\"")));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Dropped,
    testing::Values(
        DroppedCase{"TheGame", {"game.exe"}, {"game/game.exe"}, nullptr},
        DroppedCase{"TheGamesFolder", {"."}, {"game/game.exe"}, nullptr},
        DroppedCase{"ThePluginInScripts", {"scripts/wardrift.asi"}, {"game/game.exe"}, "W109"},
        DroppedCase{"TheLoader", {"dinput8.dll"}, {"game/game.exe"}, "W109"},
        DroppedCase{"TheLauncher", {"launcher.exe"}, {"game/game.exe"}, "W109"},
        DroppedCase{"TheShopFile", {"data/shopping.dat"}, {"game/game.exe"}, "W110"},
        DroppedCase{"ACopyOfTheShopFile", {"data/shopping - Copy.dat"}, {"game/game.exe"}, "W110"},
        DroppedCase{"TheDataFolder", {"data"}, {"game/game.exe"}, nullptr},
        DroppedCase{"TheScriptsFolder", {"scripts"}, {"game/game.exe"}, nullptr},
        // A player selects the game and the plug-in and drops both.
        DroppedCase{"TheGameAndThePlugin",
                    {"game.exe", "scripts/wardrift.asi"},
                    {"game/game.exe"},
                    nullptr},
        DroppedCase{"TwoGamesEachInTurn",
                    {"scripts/wardrift.asi", "../second"},
                    {"game/game.exe", "second/game.exe"},
                    "W109"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Dropped, AShopFileOutsideAGamesDataFolderIsSentToTheCatalogueTool) {
  GameCopy game;
  game.write("shopping.dat", "section prices\n");
  DoctorRun run = game.runWith({game.folder() + "/shopping.dat"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.err, HasSubstr("is a shop file, not the game's program: drag it onto "
                                 "wardrift-catalogue.exe to check it"));
}

TEST(Dropped, TheTextSaysWhatWasGivenAndWhatWasExamined) {
  GameCopy game;
  installTwoGames(game);
  DoctorRun run = game.runWith({game.folder() + "/data/shopping.dat"});
  std::string slashed = run.out;
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  EXPECT_THAT(slashed, HasSubstr("  [..] data/shopping.dat is the game's shop file: the doctor "
                                 "examined game.exe, the game it belongs to.\n"
                                 "       What to do: To check the shop file itself, drag "
                                 "data/shopping.dat onto wardrift-catalogue.exe.\n"));
}

// Each form in which a path reaches the doctor: from Explorer, from cmd with
// its quotes, with a prefix; every one names the same game.
struct PathFormCase {
  const char* name;
  std::function<std::string(const GameCopy&)> given;
};

void PrintTo(const PathFormCase& c, std::ostream* os) {
  *os << c.name;
}

class PathForm : public testing::TestWithParam<PathFormCase> {};

TEST_P(PathForm, NamesTheSameGame) {
  GameCopy game;
  game.writeExecutable(gameBytes());
  DoctorRun plain = game.runWith({"--json", game.executable()});
  // A drive-relative or root-relative path is relative to the current
  // folder: the game's, as for a player at a prompt there.
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(pathFromUtf8(game.folder()));
  DoctorRun run = game.runWith({"--json", GetParam().given(game)});
  std::filesystem::current_path(before);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, plain.out);
}

// `parts` one after the other (appended: GCC 12 at -O3 warns of its own
// string concatenation for the cross build).
std::string joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text.append(part);
  return text;
}

std::vector<PathFormCase> pathFormCases() {
  std::vector<PathFormCase> cases = {
      {"TheFolderWithAFinalSeparator",
       [](const GameCopy& game) {
         return joined({game.folder(), std::string(1, kSeparator)});
       }},
      {"Relative", [](const GameCopy&) { return std::string("game.exe"); }},
  };
#ifdef _WIN32
  std::vector<PathFormCase> windows = {
      {"LongPathPrefix",
       [](const GameCopy& game) {
         return joined({"\\\\?\\", game.executable()});
       }},
      {"DevicePrefix",
       [](const GameCopy& game) {
         return joined({"\\\\.\\", game.executable()});
       }},
      // cmd gives "C:\My Game\" as C:\My Game" (the backslash keeps the quote).
      {"TheFolderAsCmdGivesItQuoted",
       [](const GameCopy& game) {
         return joined({game.folder(), "\""});
       }},
      {"TheExecutableQuoted",
       [](const GameCopy& game) {
         return joined({"\"", game.executable(), "\""});
       }},
      {"DriveRelative",
       [](const GameCopy& game) {
         return joined({std::string_view(game.executable()).substr(0, 2), "game.exe"});
       }},
      {"RootRelative", [](const GameCopy& game) { return game.executable().substr(2); }},
      {"ForwardSlashes",
       [](const GameCopy& game) {
         std::string path = game.executable();
         std::replace(path.begin(), path.end(), '\\', '/');
         return path;
       }},
  };
  cases.insert(cases.end(), windows.begin(), windows.end());
#endif
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, PathForm, testing::ValuesIn(pathFormCases()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ConsolePause, WaitsOnlyInAConsoleOfItsOwnForTheTextReport) {
  struct Case {
    bool json;
    ConsoleSeen console;
    bool waits;
  };
  // The console's values are, in order, whether the output is a console, how many processes are on
  // it, and whether it is a wine terminal. A count of 1 means that the doctor is alone, so the
  // window would close with it.
  for (Case c : {Case{false, {true, 1, false}, true},    // double-click, or a file dropped onto it
                 Case{false, {true, 2, false}, false},   // started from a prompt
                 Case{false, {true, 0, false}, false},   // the count failed: do not risk a hang
                 Case{true, {true, 1, false}, false},    // JSON is for programs
                 Case{false, {false, 1, false}, false},  // output redirected
                 Case{true, {false, 0, false}, false},
                 // Under wine from a Linux terminal: alone on the console, yet at a prompt.
                 Case{false, {true, 1, true}, false}}) {
    EXPECT_EQ(waitsBeforeClosing(c.json, c.console), c.waits)
        << c.json << c.console.outputIsConsole << c.console.processesOnConsole
        << c.console.wineTerminal;
  }
}

}  // namespace
}  // namespace wardrift::doctor
