#include "tools/doctor/doctor_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "game_copy.h"
#include "host/host_addresses.h"
#include "pe_writer.h"
#include "tools/doctor/doctor_messages.h"
#include "tools/doctor/window_run.h"

namespace wardrift::doctor {

void PrintTo(const WindowRow& row, std::ostream* os) {
  *os << severityName(row.mark) << " \"" << row.sentence << "\" \"" << row.todo << "\"";
}

namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing_support::DoctorRun;
using testing_support::GameCopy;
using testing_support::HostExecutable;
using testing_support::libraryFile;

constexpr std::string_view kShopFile =
    "section prices\nsection Clothes\ntorso_a, x, torso_a, 0\ntorso_b, x, torso_b, 0\n";

HostExecutable gameExecutable() {
  HostExecutable exe;
  exe.putCall(host::kScanRegion + 0x800, host::kWatchedRoutine);
  return exe;
}

void writeGame(const GameCopy& game) {
  game.writeExecutable(gameExecutable().bytes());
}
void writeShopFile(const GameCopy& game) {
  game.write("data/shopping.dat", kShopFile);
}
void writePlugin(const GameCopy& game) {
  game.write("wardrift.asi", libraryFile());
}
void writeLoader(const GameCopy& game) {
  game.write("dinput8.dll", libraryFile("2.3.4", "Loader makers"));
}

// The rows a window must show for a text report: each "[ok]" or "[!!]" line
// a row, with the "what to do" under it and any further line of the row.
std::vector<WindowRow> rowsOfReport(const std::string& report) {
  std::vector<WindowRow> rows;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("  [ok] ")) {
      rows.push_back({Severity::kFine, line.substr(7), {}});
    } else if (line.starts_with("  [!!] ")) {
      rows.push_back({Severity::kProblem, line.substr(7), {}});
    } else if (line.starts_with("       what to do: ")) {
      rows.back().todo = "What to do: " + line.substr(19);
    } else if (line.starts_with("       ")) {
      rows.back().sentence.append("\n").append(line, 7);
    }
  }
  return rows;
}

std::vector<WindowAction> actionsOf(const DoctorWindow& window) {
  std::vector<WindowAction> actions;
  for (const WindowButton& button : window.buttons) actions.push_back(button.action);
  return actions;
}

// A copy of the game as a player may have it, and the window it gets.
struct WindowCase {
  const char* name;
  std::function<void(const GameCopy&)> make;
  WindowIcon icon;
  bool opensFolder;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
  *os << c.name;
}

class WindowOfAGame : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowOfAGame, ShowsTheTextReportRowForRowWithItsIconAndButtons) {
  GameCopy game;
  GetParam().make(game);
  DoctorRun text = game.run();
  WindowRun shown = runForWindow({{game.executable()}}, "wardrift-doctor.exe", doctorMessages());
  const DoctorWindow& window = shown.window;

  EXPECT_EQ(shown.exitCode, text.exitCode);
  EXPECT_EQ(window.report, text.out);
  EXPECT_EQ(window.verdict, text.out.substr(0, text.out.find('\n')));
  EXPECT_EQ(window.icon, GetParam().icon);
  EXPECT_THAT(window.rows, ElementsAreArray(rowsOfReport(text.out)));
  for (const std::string& file : window.filesRead) {
    EXPECT_THAT(text.out, HasSubstr("\n  " + file + "\n"));
  }
  EXPECT_FALSE(window.filesRead.empty());
  std::vector<WindowAction> actions{WindowAction::kCopyReport};
  if (GetParam().opensFolder) actions.push_back(WindowAction::kOpenGameFolder);
  actions.push_back(WindowAction::kClose);
  EXPECT_EQ(actionsOf(window), actions);
  EXPECT_EQ(window.gameFolder.has_value(), GetParam().opensFolder);
  if (window.gameFolder) {
    EXPECT_EQ(*window.gameFolder, game.folder());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowOfAGame,
                         testing::Values(WindowCase{"ReadyIsReady",
                                                    [](const GameCopy& game) {
                                                      writeGame(game);
                                                      writeShopFile(game);
                                                      writePlugin(game);
                                                      writeLoader(game);
                                                    },
                                                    WindowIcon::kReady, true},
                                         WindowCase{"NoShopFileIsAWarning",
                                                    [](const GameCopy& game) {
                                                      writeGame(game);
                                                      writePlugin(game);
                                                      writeLoader(game);
                                                    },
                                                    WindowIcon::kWarning, true},
                                         WindowCase{"NoLoaderIsAProblem",
                                                    [](const GameCopy& game) {
                                                      writeGame(game);
                                                      writeShopFile(game);
                                                      writePlugin(game);
                                                    },
                                                    WindowIcon::kProblem, true},
                                         WindowCase{"AnotherProgramIsAProblemWithNoGameFolder",
                                                    [](const GameCopy& game) {
                                                      HostExecutable exe;
                                                      exe.putSignature(0);
                                                      exe.put(host::kTickSite, {0xE9, 0, 0, 0, 0});
                                                      game.writeExecutable(exe.bytes());
                                                    },
                                                    WindowIcon::kProblem, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// What the doctor refuses to examine: the reason, as its error line says
// it, is the window's verdict; the report is that line.
struct RefusalCase {
  const char* name;
  std::vector<std::string> args;  // GAME: the copy's executable
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class WindowOfARefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(WindowOfARefusal, ShowsTheReasonAsAProblemWithNothingToOpen) {
  GameCopy game;
  std::vector<std::string> args = GetParam().args;
  for (std::string& arg : args) {
    if (arg == "GAME") arg = game.executable();
  }
  DoctorRun text = game.runWith(args);
  WindowRun shown = runForWindow(args, game.folder() + "/wardrift-doctor.exe", doctorMessages());
  const DoctorWindow& window = shown.window;

  EXPECT_EQ(shown.exitCode, text.exitCode);
  EXPECT_EQ(window.report, text.err);
  EXPECT_EQ("wardrift-doctor: " + window.verdict + "\n", text.err);
  EXPECT_EQ(window.icon, WindowIcon::kProblem);
  EXPECT_TRUE(window.rows.empty());
  EXPECT_TRUE(window.filesRead.empty());
  EXPECT_EQ(actionsOf(window), (std::vector{WindowAction::kCopyReport, WindowAction::kClose}));
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowOfARefusal,
                         testing::Values(RefusalCase{"NoGameBesideTheDoctor", {}},
                                         RefusalCase{"AGameThatIsNotThere", {"GAME"}},
                                         RefusalCase{"TwoGamesAtOnce", {"GAME", "GAME"}},
                                         RefusalCase{"AnUnknownOption", {"--bogus"}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(WindowRows, AreMarkedByTheirSeverityWithWhatToDoIndentedUnderThem) {
  DoctorWindow window;
  window.rows = {{Severity::kFine, "the game's build is known", {}},
                 {Severity::kNote, "a note", {}},
                 {Severity::kWarning, "no shop file", "What to do: put it back"},
                 {Severity::kProblem, "no loader", "What to do: install one"}};
  EXPECT_EQ(rowsText(window),
            "\u2714  the game's build is known\n"
            "\u2139  a note\n"
            "\u26A0  no shop file\n"
            "      What to do: put it back\n"
            "\u2716  no loader\n"
            "      What to do: install one");
}

TEST(WindowRows, AreNoTextAtAllWhenThereAreNone) {
  EXPECT_EQ(rowsText(DoctorWindow{}), "");
}

TEST(WindowWords, AreAllInTheDoctorsCatalogue) {
  GameCopy game;
  writeGame(game);
  DoctorWindow window = runForWindow({{game.executable()}}, "", doctorMessages()).window;
  for (const std::string* word :
       {&window.title, &window.filesReadHeading, &window.hideFilesRead, &window.reportCopied}) {
    EXPECT_FALSE(word->empty());
  }
  for (const WindowButton& button : window.buttons) EXPECT_FALSE(button.label.empty());
}

}  // namespace
}  // namespace wardrift::doctor
