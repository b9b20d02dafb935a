#include "tools/catalogue/run_catalogue_tool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tools/common/exit_codes.h"

namespace wardrift {
namespace {

using testing::HasSubstr;

const std::string kFixtures = std::string(WARDRIFT_TOOL_FIXTURES) + "/";

TEST(RunCatalogueTool, KeepsAnErrorOnOneLineWhenAnArgumentHoldsALineBreak) {
  ToolResult result = runCatalogueTool({"--bad\r\nname", "shop.dat"});
  EXPECT_EQ(result.exitCode, kExitBadInput);
  EXPECT_EQ(result.err, "wardrift-catalogue: unknown option --bad\\x0D\\x0Aname (see --help)\n");
  EXPECT_EQ(result.out, "");
}

TEST(RunCatalogueTool, AsksForTextLineEndsExceptForPicksAndDraws) {
  const std::string shop = kFixtures + "small_shop.dat";
  struct Case {
    std::vector<std::string> args;
    LineEnds lineEnds;
    bool forPrograms;
  };
  const Case cases[] = {
      {{shop}, LineEnds::kText, false},
      {{"--why", "tweed_vest", shop}, LineEnds::kText, false},
      {{"--version"}, LineEnds::kText, false},
      {{"--json", shop}, LineEnds::kText, true},
      {{"--picks", shop}, LineEnds::kLfOnly, true},
      {{"--draw", "3", "--seed", "9", shop}, LineEnds::kLfOnly, true},
  };
  for (const Case& c : cases) {
    ToolResult result = runCatalogueTool(c.args);
    ASSERT_EQ(result.exitCode, kExitDone) << c.args[0];
    EXPECT_NE(result.out.find('\n'), std::string::npos) << c.args[0];
    EXPECT_EQ(result.out.find('\r'), std::string::npos) << c.args[0];
    EXPECT_EQ(result.lineEnds, c.lineEnds) << c.args[0];
    EXPECT_EQ(result.forPrograms, c.forPrograms) << c.args[0];
  }
}

TEST(RunCatalogueTool, CheckFailsOnlyForAFileWithNotesOrLinesNotTaken) {
  for (auto [file, status] : {std::pair{"clean.dat", kExitDone},
                              {"nul_byte.dat", kExitProblemsFound},
                              {"slot_never_drawn.dat", kExitProblemsFound}}) {
    ToolResult result = runCatalogueTool({"--check", kFixtures + "notes/" + file});
    EXPECT_EQ(result.exitCode, status) << file;
    EXPECT_EQ(result.out.empty(), status == kExitDone) << file;
    EXPECT_EQ(result.err, "") << file;
    EXPECT_EQ(result.exitCodeIfUnwritten, kExitBadInput) << file;
  }
}

TEST(RunCatalogueTool, CheckAcceptsTheNotesOfTheCodesIgnored) {
  const std::string file = kFixtures + "notes/slot_not_a_number.dat";
  struct Case {
    const char* ignored;
    int status;
  };
  // The file's only notes are W223 (a slot that is not a plain number).
  for (Case c :
       {Case{"W223", kExitDone}, Case{"W222,W223", kExitDone}, Case{"W222", kExitProblemsFound}}) {
    ToolResult result = runCatalogueTool({"--check", "--ignore", c.ignored, file});
    EXPECT_EQ(result.exitCode, c.status) << c.ignored;
    EXPECT_EQ(result.out.empty(), c.status == kExitDone) << c.ignored;
  }
  ToolResult unknown = runCatalogueTool({"--check", "--ignore", "W2230", file});
  EXPECT_EQ(unknown.exitCode, kExitBadInput);
  EXPECT_THAT(unknown.err, HasSubstr("'W2230' is no code of wardrift-catalogue"));
}

TEST(RunCatalogueTool, CheckWritesEachFindingAsACompilerDoes) {
  ToolResult result = runCatalogueTool({"--check", kFixtures + "notes/slot_never_drawn.dat"});
  EXPECT_THAT(result.out,
              testing::MatchesRegex(".*notes/slot_never_drawn\\.dat:5: warning W222: "
                                    "taken, but slot 5 is never drawn: a re-dress "
                                    "sets only slots 0, 2, 3, 13, 14, 15, 16 and 17\n"));
}

// Each JSON form is one object on one line, with the members the README lists.
TEST(RunCatalogueTool, JsonFormsAreOneObjectWithTheirDocumentedMembers) {
  const std::string shop = kFixtures + "small_shop.dat";
  const std::string items = kFixtures + "small_items.txt";
  struct Case {
    std::vector<std::string> args;
    const char* form;
    std::vector<const char*> members;
  };
  const Case cases[] = {
      {{"--json", "--items", items, shop},
       "report",
       {"clothes_section", "item_table", "findings", "entries_taken", "slots"}},
      {{"--json", "--check", "--items", items, shop}, "check", {"ignored", "findings"}},
      {{"--json", "--why", "scarf", shop}, "why", {"name", "lines", "near_name", "per_redress"}},
  };
  for (const Case& c : cases) {
    ToolResult result = runCatalogueTool(c.args);
    ASSERT_EQ(result.out.find('\n'), result.out.size() - 1) << c.form;
    nlohmann::ordered_json object = nlohmann::ordered_json::parse(result.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    std::vector<std::string> expected{"tool", "version", "form", "file"};
    expected.insert(expected.end(), c.members.begin(), c.members.end());
    EXPECT_EQ(keys, expected) << c.form;
    EXPECT_EQ(object["form"], c.form);
    EXPECT_EQ(object["file"], shop);
  }
}

TEST(RunCatalogueTool, JsonGivesTheCodesAndPlacesOfTheFindings) {
  ToolResult result =
      runCatalogueTool({"--json", "--check", "--items", kFixtures + "small_items.txt",
                        kFixtures + "small_shop.dat"});
  EXPECT_EQ(result.exitCode, kExitProblemsFound);
  nlohmann::json object = nlohmann::json::parse(result.out);
  std::vector<std::pair<std::string, int>> found;
  for (const auto& finding : object["findings"]) {
    found.emplace_back(finding["code"], finding["line"]);
    EXPECT_FALSE(finding["todo"].is_null()) << finding["code"];
  }
  EXPECT_THAT(found, testing::Contains(std::pair<std::string, int>{"W232", 12}));
}

TEST(RunCatalogueTool, JsonNamesTheCodeOfAnInputError) {
  ToolResult result = runCatalogueTool({"--json", "--check", kFixtures + "no_such_shop.dat"});
  EXPECT_EQ(result.exitCode, kExitBadInput);
  EXPECT_THAT(result.err, HasSubstr("cannot open FILE"));
  nlohmann::json object = nlohmann::json::parse(result.out);
  EXPECT_EQ(object["error"]["code"], "W201");
}

}  // namespace
}  // namespace wardrift
