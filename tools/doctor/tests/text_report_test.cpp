// The text report on findings made by hand: its layout, its wrapping to the
// console's width and the file names it makes harmless.
#include "tools/doctor/text_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "findings_by_hand.h"
#include "tools/common/display_text.h"
#include "tools/common/wardrift_version.h"
#include "tools/doctor/messages.h"

namespace wardrift::doctor {
namespace {

using testing::HasSubstr;
using testing_support::readyCopy;

// Takes the findings by value because they are moved into judge: a test can pass a temporary, or
// keep its own copy.
std::string reportOf(DoctorFindings findings, std::size_t width) {
  return textReport(judge(std::move(findings)), englishMessages(), width);
}

// Drops the last file read along with the loaders, so that the list of files agrees with a folder
// that has no loader: three paths stay, as the first test expects.
DoctorFindings withoutLoader() {
  DoctorFindings findings = readyCopy();
  findings.install.loaders.clear();
  findings.filesRead.pop_back();
  return findings;
}

// Blank lines stay as empty strings, so a test can check them by index; the newline at the end of
// the report adds no extra entry.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(TextReport, SaysTheVerdictThenWhatStopsWardriftThenEachRowThenTheFilesRead) {
  // The loader's sentence is expected twice: under the verdict as the headline, and in its own row
  // after the mark. Lines that continue a row start after 7 spaces, two for the row's indent and
  // five for the mark.
  EXPECT_EQ(reportOf(withoutLoader(), 80),
            "Not installed: the game will not load Wardrift.\n"
            "There is no plug-in loader beside the game, so nothing will load wardrift.asi.\n"
            "\n"
            "  [ok] This is build 1001 of the game, one that Wardrift knows.\n"
            "       Details: signature 0x53EC8B55\n"
            "  [ok] Wardrift can hook into the game's frames.\n"
            "  [ok] The moment Wardrift waits for is in the game's code.\n"
            "       Details: watched_call 0x005D1FB0\n"
            "  [ok] data\\shopping.dat has clothes for Wardrift to draw. The doctor counts\n"
            "       every item as available; the game itself may hold some back.\n"
            "       Details: clothes_per_slot torso (0): 2, legs (2): 1, feet (3): 0, 13: 0,\n"
            "       14: 0, 15: 0, 16: 0, 17: 1\n"
            "  [ok] wardrift.asi is Wardrift, and the game can load it.\n"
            "       Details: version 0.1.0\n"
            "  [!!] There is no plug-in loader beside the game, so nothing will load\n"
            "       wardrift.asi.\n"
            "       What to do: Install a plug-in loader for .asi files in the game's folder:\n"
            "       a DLL named like dinput8.dll, the one the game's players use for their\n"
            "       plug-ins.\n"
            "\n"
            "Files read:\n"
            "  G/game.exe\n"
            "  G/data/shopping.dat\n"
            "  G/wardrift.asi\n"
            "(wardrift-doctor " +
                std::string(kWardriftVersion) + ")\n");
}

TEST(TextReport, FitsEveryLineIntoTheWidthWrappedAtWords) {
  for (std::size_t width : {30u, 45u, 80u}) {
    std::string report = reportOf(withoutLoader(), width);
    for (const std::string& line : linesOf(report)) {
      EXPECT_LE(displayWidth(line), width) << line;
      EXPECT_FALSE(line.ends_with(" ")) << line;
    }
    // The words of a row's sentence stay whole, in order.
    std::string joined;
    for (const std::string& line : linesOf(report)) {
      joined += ' ';
      // A blank line has no first non-space, so find_first_not_of gives npos, and append would
      // throw for a start beyond the end; the line's size, being smaller, appends nothing.
      joined.append(line, std::min(line.find_first_not_of(' '), line.size()));
    }
    // The mark ties the match to the row, since the headline has the same sentence without it.
    EXPECT_THAT(joined, HasSubstr("[!!] There is no plug-in loader beside the game, so nothing "
                                  "will load wardrift.asi."))
        << width;
  }
}

TEST(TextReport, SaysReadyInOneLineAndMarksNotesApart) {
  DoctorFindings findings = readyCopy();
  findings.shop.notTaken = 2;
  // 200 columns keep the note's row on one line, so Contains can match it as a whole entry.
  std::vector<std::string> lines = linesOf(reportOf(findings, 200));
  EXPECT_EQ(lines[0], "Ready: Wardrift will work in this copy of the game.");
  EXPECT_EQ(lines[1], "");
  EXPECT_THAT(
      lines,
      testing::Contains("  [..] Clothes lines of data\\shopping.dat that Wardrift leaves out: 2."));
}

TEST(TextReport, EscapesTheControlBytesOfFileNames) {
  DoctorFindings findings = readyCopy();
  // A terminal would obey these bytes: the first name sets the window's title, the second clears
  // the screen. One reaches the report through a row, the other through the list of files read.
  findings.install.pluginCopies.front().path = "G/evil\x1b]0;PWNED\x07.asi";
  findings.filesRead.push_back("G/evil\x1b[2J.asi");
  std::string report = reportOf(findings, 200);
  EXPECT_EQ(report.find('\x1b'), std::string::npos);
  EXPECT_EQ(report.find('\x07'), std::string::npos);
  EXPECT_THAT(report, HasSubstr("  [ok] evil\\x1B]0;PWNED\\x07.asi is Wardrift"));
  EXPECT_THAT(report, HasSubstr("  G/evil\\x1B[2J.asi\n"));
}

}  // namespace
}  // namespace wardrift::doctor
