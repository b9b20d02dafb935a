// The doctor as a command-line tool: its arguments, where it finds the game
// when given a folder or nothing, its output, and when it waits to close.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_copy.h"
#include "host/host_addresses.h"
#include "pe_writer.h"
#include "tools/common/console_pause.h"
#include "tools/common/wardrift_version.h"
#include "tools/doctor/doctor.h"

namespace wardrift::doctor {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;
using testing_support::DoctorRun;
using testing_support::GameCopy;
using testing_support::HostExecutable;

std::vector<std::uint8_t> gameBytes() {
  HostExecutable exe;
  exe.putCall(host::kScanRegion + 0x800, host::kWatchedRoutine);
  return exe.bytes();
}

struct ArgumentCase {
  const char* name;
  std::vector<std::string> args;
  int exitCode;
  std::string out;  // the start of standard output
  std::string err;  // all of standard error
};

void PrintTo(const ArgumentCase& c, std::ostream* os) {
  *os << c.name;
}

class Arguments : public testing::TestWithParam<ArgumentCase> {};

TEST_P(Arguments, AreAnsweredAsCommandLineToolsDo) {
  GameCopy game;
  game.writeExecutable(gameBytes());
  std::vector<std::string> args;
  for (const std::string& arg : GetParam().args)
    args.push_back(arg == "GAME" ? game.executable() : arg);
  DoctorRun run = game.runWith(args);
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  EXPECT_THAT(run.out, StartsWith(GetParam().out));
  EXPECT_EQ(game.withoutFolder(run.err), GetParam().err);
}

const std::string kUsageStart =
    "usage: wardrift-doctor [--json] [--lang CODE] [GAME.EXE | GAME-FOLDER]\n";

#ifdef _WIN32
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
        ArgumentCase{"SecondGame",
                     {"GAME", "other.exe"},
                     2,
                     "",
                     "wardrift-doctor: one game at a time: other.exe is a second one after "
                     "GAME/game.exe\n"},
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

TEST(GameSearch, TakesTheGamesFolderAsTheGamesExecutable) {
  GameCopy game;
  game.writeExecutable(gameBytes());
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

TEST(ConsolePause, WaitsOnlyInAConsoleOfItsOwnForTheTextReport) {
  struct Case {
    bool json;
    ConsoleSeen console;
    bool waits;
  };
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
