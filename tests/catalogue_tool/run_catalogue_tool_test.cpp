/*
 * Runs the whole tool in-process through runCatalogueTool, with scratch files in place of its
 * output and error streams. The tests check the exit status, which of the two streams is written
 * to, and the line ends.
 */
#include "tools/catalogue/run_catalogue_tool.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/scratch_file.h"

namespace wardrift {
namespace {

// The CR and the LF each become a space, hence the two spaces in the expected message.
TEST(RunCatalogueTool, KeepsAnErrorOnOneLineWhenAnArgumentHoldsALineBreak) {
  ScratchFile out;
  ScratchFile err;
  EXPECT_EQ(runCatalogueTool({"--bad\r\nname", "shop.dat"}, out.get(), err.get()), kExitBadInput);
  EXPECT_EQ(err.contents(), "wardrift-catalogue: unknown option --bad  name (see --help)\n");
  EXPECT_EQ(out.contents(), "");
}

TEST(RunCatalogueTool, EndsTextLinesAsAskedAndPicksAlwaysWithLf) {
  const std::string shop = std::string(WARDRIFT_TOOL_FIXTURES) + "/small_shop.dat";
  struct Case {
    std::vector<std::string> args;
    bool text;
  };
  const Case cases[] = {
      {{shop}, true},
      {{"--why", "tweed_vest", shop}, true},
      {{"--version"}, true},
      {{"--picks", shop}, false},
      {{"--draw", "3", "--seed", "9", shop}, false},
  };
  for (const Case& c : cases) {
    ScratchFile out;
    ScratchFile err;
    ASSERT_EQ(runCatalogueTool(c.args, out.get(), err.get(), kCrLf), kExitDone) << c.args[0];
    std::string text = out.contents();
    // Every LF is counted, then every CR LF pair. Equal counts mean that no LF lacks its CR; no
    // pairs at all means plain LF throughout, even though kCrLf was asked for.
    std::size_t lineFeeds = std::count(text.begin(), text.end(), '\n');
    std::size_t crLfs = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2)) {
      ++crLfs;
    }
    EXPECT_GT(lineFeeds, 0u) << c.args[0];
    EXPECT_EQ(crLfs, c.text ? lineFeeds : 0u) << c.args[0];
  }
}

TEST(RunCatalogueTool, CheckFailsOnlyForAFileWithNotesOrLinesNotTaken) {
  const std::string notes = std::string(WARDRIFT_TOOL_FIXTURES) + "/notes/";
  for (auto [file, status] : {std::pair{"clean.dat", kExitDone},
                              {"nul_byte.dat", kExitProblemsFound},
                              {"slot_never_drawn.dat", kExitProblemsFound}}) {
    ScratchFile out;
    ScratchFile err;
    EXPECT_EQ(runCatalogueTool({"--check", notes + file}, out.get(), err.get()), status) << file;
    // What --check finds goes to the output and not to the error stream, and a file without
    // problems leaves both empty.
    EXPECT_EQ(out.contents().empty(), status == kExitDone) << file;
    EXPECT_EQ(err.contents(), "") << file;
  }
}

}  // namespace
}  // namespace wardrift
