#include "tools/catalogue/run_catalogue_tool.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace wardrift {
namespace {

std::string contentsOf(std::FILE* file) {
  std::rewind(file);
  std::string text;
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  return text;
}

TEST(RunCatalogueTool, KeepsAnErrorOnOneLineWhenAnArgumentHoldsALineBreak) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  ASSERT_NE(out, nullptr);
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(runCatalogueTool({"--bad\r\nname", "shop.dat"}, out, err), kExitBadInput);
  EXPECT_EQ(contentsOf(err), "wardrift-catalogue: unknown option --bad  name (see --help)\n");
  EXPECT_EQ(contentsOf(out), "");
  std::fclose(out);
  std::fclose(err);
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
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_NE(out, nullptr);
    ASSERT_NE(err, nullptr);
    ASSERT_EQ(runCatalogueTool(c.args, out, err, kCrLf), kExitDone) << c.args[0];
    std::string text = contentsOf(out);
    std::size_t lineFeeds = std::count(text.begin(), text.end(), '\n');
    std::size_t crLfs = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2)) {
      ++crLfs;
    }
    EXPECT_GT(lineFeeds, 0u) << c.args[0];
    EXPECT_EQ(crLfs, c.text ? lineFeeds : 0u) << c.args[0];
    std::fclose(out);
    std::fclose(err);
  }
}

TEST(RunCatalogueTool, CheckFailsOnlyForAFileWithNotesOrLinesNotTaken) {
  const std::string notes = std::string(WARDRIFT_TOOL_FIXTURES) + "/notes/";
  for (auto [file, status] : {std::pair{"clean.dat", kExitDone},
                              {"nul_byte.dat", kExitProblemsFound},
                              {"slot_never_drawn.dat", kExitProblemsFound}}) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_NE(out, nullptr);
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(runCatalogueTool({"--check", notes + file}, out, err), status) << file;
    EXPECT_EQ(contentsOf(out).empty(), status == kExitDone) << file;
    EXPECT_EQ(contentsOf(err), "") << file;
    std::fclose(out);
    std::fclose(err);
  }
}

}  // namespace
}  // namespace wardrift
