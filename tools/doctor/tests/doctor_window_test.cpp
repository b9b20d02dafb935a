/*
 * Runs the doctor twice on the same game copy, once as text through GameCopy and once through
 * runForWindow, and holds the window to what the text run printed: exit code, report, verdict,
 * reason and rows. linesOf parses the printed report back into those parts, so the expected
 * sentences come from the text run and are not listed here. The parameterised cases differ in
 * which files are put beside the game, or in which arguments are refused. The WindowContent tests
 * need no game: they fill a DoctorWindow by hand and pin the exact layout of contentText. The last
 * tests cover two games on one command line and the window's own words.
 */
#include "tools/doctor/doctor_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "game_copy.h"
#include "host/host_addresses.h"
#include "pe_writer.h"
#include "tools/doctor/messages.h"
#include "tools/doctor/window_run.h"

namespace wardrift::doctor {
namespace {

using testing::HasSubstr;
using testing_support::DoctorRun;
using testing_support::GameCopy;
using testing_support::HostExecutable;
using testing_support::libraryFile;
using testing_support::wardriftLibrary;

// The two reports are compared as whole strings, so both runs need the same width. A narrow width
// would also break linesOf, which takes one printed line as one sentence.
constexpr std::size_t kUnwrapped = 100000;  // as GameCopy runs the doctor

// Has a Clothes section with two entries, which is enough for the ReadyIsReady case to end without
// a warning.
constexpr std::string_view kShopFile =
    "section prices\nsection Clothes\ntorso_a, x, torso_a, 0\ntorso_b, x, torso_b, 0\n";

// Places one call to the watched routine 0x800 past the start of the scan region; the rest is what
// HostExecutable holds by default.
void writeGame(const GameCopy& game) {
  HostExecutable exe;
  exe.putCall(host::kScanRegion + 0x800, host::kWatchedRoutine);
  game.writeExecutable(exe.bytes());
}
void writeShopFile(const GameCopy& game) {
  game.write("data/shopping.dat", kShopFile);
}
void writePlugin(const GameCopy& game) {
  game.write("wardrift.asi", wardriftLibrary());
}
// Leaving only this file out of a ready copy is what makes the NoLoaderIsAProblem case.
void writeLoader(const GameCopy& game) {
  game.write("dinput8.dll", libraryFile("2.3.4", "Loader makers"));
}

// A text report's lines as the window shows them: its first line the
// verdict, the next (up to a blank line) what stops Wardrift; then each row
// with its mark ("[..]" a note, "[!!]" a warning or a problem) and its "What
// to do" line. Details lines stay in the report.
struct ReportRow {
  std::string mark;
  std::string sentence;
  // Starts at "What to do: ", without the indent; empty when the row has no such line.
  std::string todo;
};

struct ReportLines {
  std::string verdict;
  // Empty when the report's second line is blank.
  std::string reason;
  std::vector<ReportRow> rows;
};

// Stops at the blank line that ends the rows, so the list of files read is ignored, and of a
// report on several games only the first game is parsed.
ReportLines linesOf(const std::string& report) {
  ReportLines lines;
  std::istringstream text(report);
  std::getline(text, lines.verdict);
  std::string line;
  // A blank second line is used up here and leaves the reason empty. After a reason, the extra
  // getline takes the blank line that follows it; without that the row loop would stop at once and
  // return no rows.
  if (std::getline(text, line) && !line.empty()) {
    lines.reason = line;
    std::getline(text, line);
  }
  while (std::getline(text, line) && !line.empty()) {
    if (line.starts_with("       What to do: ")) {
      lines.rows.back().todo = line.substr(7);
    } else if (!line.starts_with("       Details: ")) {
      // A row has two spaces, a four-character mark, a space, then the sentence: "  [ok] This is
      // build 1001." gives "[ok]" and "This is build 1001.". A line shorter than seven characters
      // makes substr throw std::out_of_range.
      lines.rows.push_back({line.substr(2, 4), line.substr(7), {}});
    }
  }
  return lines;
}

// Goes from severity to mark because the way back is ambiguous: a warning and a problem both print
// "[!!]". The icon checks are what tell those two apart.
std::string reportMarkOf(Severity mark) {
  switch (mark) {
    case Severity::kFine:
      return "[ok]";
    case Severity::kNote:
      return "[..]";
    default:
      return "[!!]";
  }
}

// Keeps the buttons' order, so comparing the result fixes their sequence as well as which ones
// there are.
std::vector<WindowAction> actionsOf(const DoctorWindow& window) {
  std::vector<WindowAction> actions;
  for (const WindowButton& button : window.buttons) actions.push_back(button.action);
  return actions;
}

// A copy of the game as a player may have it, and the window it gets.
struct WindowCase {
  const char* name;
  // Fills the copy's folder, which is empty until then; has to run before either doctor run.
  std::function<void(const GameCopy&)> make;
  WindowIcon icon;
  // Governs two expectations at once: the button that opens the folder and a value in gameFolder.
  bool opensFolder;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WindowCase. With it a failure shows the case's name and not the bytes of the struct.
void PrintTo(const WindowCase& c, std::ostream* os) {
  *os << c.name;
}

class WindowOfAGame : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowOfAGame, ShowsTheTextReportRowForRowWithItsIconAndButtons) {
  GameCopy game;
  GetParam().make(game);
  DoctorRun text = game.run();
  WindowRun shown = runForWindow({game.executable()}, {game.folder(), kUnwrapped});
  const DoctorWindow& window = shown.window;

  EXPECT_EQ(shown.exitCode, text.exitCode);
  EXPECT_EQ(window.report, text.out);
  ReportLines report = linesOf(text.out);
  EXPECT_EQ(window.verdict, report.verdict);
  EXPECT_EQ(window.icon, GetParam().icon);
  // Has to be an ASSERT: front() on an empty vector is undefined.
  ASSERT_EQ(window.sections.size(), 1u);
  const WindowSection& section = window.sections.front();
  EXPECT_EQ(section.verdict, report.verdict);
  EXPECT_EQ(section.reason, report.reason);
  EXPECT_EQ(section.icon, GetParam().icon);
  // The loop below indexes both lists with one counter, so a difference in length must end the
  // test here; the report is printed to show which row is extra.
  ASSERT_EQ(section.rows.size(), report.rows.size()) << text.out;
  for (std::size_t i = 0; i < section.rows.size(); ++i) {
    const WindowRow& row = section.rows[i];
    EXPECT_EQ(reportMarkOf(row.mark), report.rows[i].mark) << row.sentence;
    EXPECT_EQ(row.sentence, report.rows[i].sentence);
    EXPECT_EQ(row.todo, report.rows[i].todo);
  }
  // With an empty list the loop below would check nothing and still pass.
  ASSERT_FALSE(window.filesRead.empty());
  for (const std::string& file : window.filesRead) {
    // The line breaks on both sides ask for the path alone on its own indented line, so a path
    // that is only the beginning of a longer one does not match.
    EXPECT_THAT(text.out, HasSubstr("\n  " + file + "\n"));
  }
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
                                         WindowCase{"TwoCopiesOfThePluginAreAWarning",
                                                    [](const GameCopy& game) {
                                                      writeGame(game);
                                                      writeShopFile(game);
                                                      writePlugin(game);
                                                      // The rest is the same as in the ready copy, so the
                                                      // warning can only come from this second plug-in in
                                                      // a subfolder.
                                                      game.write("plugins/wardrift.asi",
                                                                 wardriftLibrary());
                                                      writeLoader(game);
                                                    },
                                                    WindowIcon::kWarning, true},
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
                                                      // Changes the signature and the five bytes at the
                                                      // tick site, and writes no shop file, plug-in or
                                                      // loader. The expected window has neither a folder
                                                      // nor a button to open one.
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
    // The parameters are built before any GameCopy exists, so the path of its temporary folder can
    // only be filled in here. No executable is written, so the path leads to nothing.
    if (arg == "GAME") arg = game.executable();
  }
  DoctorRun text = game.runWith(args);
  // The same program path that runWith uses by default. With no arguments the two runs must start
  // from the same place to refuse for the same reason.
  WindowRun shown = runForWindow(args, {game.folder() + "/wardrift-doctor.exe", kUnwrapped});
  const DoctorWindow& window = shown.window;

  EXPECT_EQ(shown.exitCode, text.exitCode);
  EXPECT_EQ(window.report, text.err);
  // The verdict is the error line without the program's name in front and the line break at the
  // end.
  EXPECT_EQ("wardrift-doctor: " + window.verdict + "\n", text.err);
  EXPECT_EQ(window.icon, WindowIcon::kProblem);
  ASSERT_EQ(window.sections.size(), 1u);
  EXPECT_EQ(window.sections.front().verdict, window.verdict);
  EXPECT_EQ(window.sections.front().reason, "");
  EXPECT_TRUE(window.sections.front().rows.empty());
  // The content of a single section leaves its verdict out, so with no reason and no rows nothing
  // remains.
  EXPECT_EQ(contentText(window), "");
  EXPECT_TRUE(window.filesRead.empty());
  EXPECT_EQ(actionsOf(window), (std::vector{WindowAction::kCopyReport, WindowAction::kClose}));
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowOfARefusal,
                         testing::Values(RefusalCase{"NoGameBesideTheDoctor", {}},
                                         RefusalCase{"AGameThatIsNotThere", {"GAME"}},
                                         RefusalCase{"AnUnknownOption", {"--bogus"}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(WindowContent, IsTheReasonThenEachRowWithItsMarkAndWhatToDoIndentedUnderIt) {
  DoctorWindow window;
  window.sections = {{"Not installed.",
                      "There is no plug-in loader beside the game.",
                      WindowIcon::kProblem,
                      {{Severity::kFine, "This is build 1001.", {}},
                       {Severity::kNote, "Lines left out: 2.", {}},
                       {Severity::kWarning, "Two copies.", "What to do: Keep one."},
                       {Severity::kProblem, "No loader.", "What to do: Install one."}}}};
  // "Not installed." does not appear, since a lone section's verdict is not part of the content.
  // Unlike the text report, the window gives a warning and a problem different signs.
  EXPECT_EQ(contentText(window),
            "There is no plug-in loader beside the game.\n"
            "\n"
            "\u2714  This is build 1001.\n"
            "\u2139  Lines left out: 2.\n"
            "\u26A0  Two copies.\n"
            "      What to do: Keep one.\n"
            "\u2716  No loader.\n"
            "      What to do: Install one.");
}

TEST(WindowContent, OfAReadyGameIsItsRowsAlone) {
  DoctorWindow window;
  window.sections = {{"Ready.", {}, WindowIcon::kReady, {{Severity::kFine, "Build 1001.", {}}}}};
  // Without a reason the blank line that would follow it is dropped too, so the text starts with
  // the first row.
  EXPECT_EQ(contentText(window), "\u2714  Build 1001.");
}

TEST(WindowContent, OfSeveralGamesLeadsEachWithItsVerdict) {
  DoctorWindow window;
  window.sections = {{"Ready.", {}, WindowIcon::kReady, {{Severity::kFine, "Build 1001.", {}}}},
                     {"no such file or folder: x", {}, WindowIcon::kProblem, {}},
                     {"Not installed.",
                      "No loader.",
                      WindowIcon::kProblem,
                      {{Severity::kProblem, "No loader.", "What to do: Install one."}}}};
  // With more than one section each verdict is shown, and a reason follows it directly on the next
  // line. The middle section has no rows, which leaves two blank lines before the next verdict
  // where the first section leaves one.
  EXPECT_EQ(contentText(window),
            "Ready.\n"
            "\n"
            "\u2714  Build 1001.\n"
            "\n"
            "no such file or folder: x\n"
            "\n"
            "\n"
            "Not installed.\n"
            "No loader.\n"
            "\n"
            "\u2716  No loader.\n"
            "      What to do: Install one.");
}

TEST(WindowOfSeveralGames, SaysSoAndShowsEachInTurnWithTheHeaviestIconAndNoFolder) {
  GameCopy ready;
  writeGame(ready);
  writeShopFile(ready);
  writePlugin(ready);
  writeLoader(ready);
  GameCopy noLoader;
  writeGame(noLoader);
  writeShopFile(noLoader);
  writePlugin(noLoader);
  // One game is named by its executable and the other by its folder; the check of filesRead below
  // expects the executable for both.
  std::vector<std::string> args{ready.executable(), noLoader.folder()};
  // The ready copy only lends its program path here; the games examined are the two in args.
  DoctorRun text = ready.runWith(args);
  WindowRun shown = runForWindow(args, {ready.folder(), kUnwrapped});
  const DoctorWindow& window = shown.window;

  EXPECT_EQ(shown.exitCode, text.exitCode);
  EXPECT_EQ(window.report, text.out);
  EXPECT_EQ(window.verdict, englishMessages().format({"several-games", {{"count", "2"}}}));
  EXPECT_EQ(window.icon, WindowIcon::kProblem);
  ASSERT_EQ(window.sections.size(), 2u);
  EXPECT_EQ(window.sections[0].icon, WindowIcon::kReady);
  EXPECT_EQ(window.sections[1].icon, WindowIcon::kProblem);
  // Finds the first game's "Files read", then the blank line that ends that list, and steps over
  // its two line breaks. What is left starts with the second game's verdict, as linesOf needs it.
  std::string second = text.out.substr(text.out.find("\n\n", text.out.find("Files read")) + 2);
  EXPECT_EQ(window.sections[0].verdict, linesOf(text.out).verdict);
  EXPECT_EQ(window.sections[1].verdict, linesOf(second).verdict);
  EXPECT_EQ(window.sections[1].reason, linesOf(second).reason);
  EXPECT_THAT(window.filesRead, testing::Contains(ready.executable()));
  EXPECT_THAT(window.filesRead, testing::Contains(noLoader.executable()));
  // With two games there is no single folder to open, so that button is absent although both
  // folders exist.
  EXPECT_EQ(actionsOf(window), (std::vector{WindowAction::kCopyReport, WindowAction::kClose}));
}

TEST(WindowWords, AreAllInTheDoctorsCatalogue) {
  GameCopy game;
  writeGame(game);
  // Holds the window by value because the WindowRun is a temporary that ends with this statement,
  // while the loop below takes pointers to the window's strings.
  DoctorWindow window = runForWindow({game.executable()}, {}).window;
  for (const std::string* word : {&window.title, &window.showFilesRead, &window.hideFilesRead,
                                  &window.versionLine, &window.reportCopied}) {
    EXPECT_FALSE(word->empty());
  }
  for (const WindowButton& button : window.buttons) EXPECT_FALSE(button.label.empty());
}

}  // namespace
}  // namespace wardrift::doctor
