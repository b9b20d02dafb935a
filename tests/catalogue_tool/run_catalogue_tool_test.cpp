#include "tools/catalogue/run_catalogue_tool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "temp_path.h"
#include "tools/catalogue/input_limits.h"
#include "tools/common/exit_codes.h"

namespace wardrift {
namespace {

using testing::HasSubstr;

const std::string kFixtures = std::string(WARDRIFT_TOOL_FIXTURES) + "/";

TEST(RunCatalogueTool, KeepsAnErrorOnOneLineWhenAnArgumentHoldsALineBreak) {
  ToolResult result = runCatalogueTool({"--bad\r\nname", "shop.dat"});
  EXPECT_EQ(result.exitCode, kExitBadInput);
  EXPECT_EQ(result.err, "wardrift-catalogue: unknown option --bad\\x0D\\x0Aname (see --help)\n");
  EXPECT_EQ(allOutput(result), "");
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
    EXPECT_NE(allOutput(result).find('\n'), std::string::npos) << c.args[0];
    EXPECT_EQ(allOutput(result).find('\r'), std::string::npos) << c.args[0];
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
    EXPECT_EQ(allOutput(result).empty(), status == kExitDone) << file;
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
    EXPECT_EQ(allOutput(result).empty(), c.status == kExitDone) << c.ignored;
  }
  ToolResult unknown = runCatalogueTool({"--check", "--ignore", "W2230", file});
  EXPECT_EQ(unknown.exitCode, kExitBadInput);
  EXPECT_THAT(unknown.err, HasSubstr("'W2230' is no code of wardrift-catalogue"));
}

TEST(RunCatalogueTool, CheckWritesEachFindingAsACompilerDoes) {
  ToolResult result = runCatalogueTool({"--check", kFixtures + "notes/slot_never_drawn.dat"});
  EXPECT_THAT(allOutput(result),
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
    ASSERT_EQ(allOutput(result).find('\n'), allOutput(result).size() - 1) << c.form;
    nlohmann::ordered_json object = nlohmann::ordered_json::parse(allOutput(result));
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
  nlohmann::json object = nlohmann::json::parse(allOutput(result));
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
  nlohmann::json object = nlohmann::json::parse(allOutput(result));
  EXPECT_EQ(object["error"]["code"], "W201");
}

// A file of `bytes` bytes, all but its first line a hole: past the limit
// without filling a disk.
class LargeFile {
 public:
  explicit LargeFile(const char* name, std::uint64_t bytes) : path_(uniqueTempPath(name)) {
    std::ofstream(path_) << "section prices\n";
    std::filesystem::resize_file(path_, bytes);
  }
  ~LargeFile() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

TEST(RunCatalogueTool, WritesEachFormAPieceAtATimeAndStopsAtTheFirstFailedWrite) {
  const std::string shop = kFixtures + "small_shop.dat";
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{shop},
                                             {"--check", shop},
                                             {"--why", "hat", shop},
                                             {"--json", shop},
                                             {"--picks", shop}}) {
    ToolResult result = runCatalogueTool(args);
    ASSERT_TRUE(result.moreOut) << args[0];
    std::size_t pieces = 0;
    EXPECT_TRUE(result.moreOut([&](std::string_view) { return ++pieces > 0; })) << args[0];
    EXPECT_GT(pieces, 1u) << args[0] << ": the output is made in pieces";
    std::size_t tried = 0;
    EXPECT_FALSE(result.moreOut([&](std::string_view) { return ++tried == 0; })) << args[0];
    EXPECT_EQ(tried, 1u) << args[0] << ": nothing is written after a failed write";
  }
}

TEST(RunCatalogueTool, RefusesFileAndTablePastWhatItsRowsCanCount) {
  LargeFile shop("shop", kLargestInputBytes + 1);
  ToolResult result = runCatalogueTool({"--json", "--check", shop.path()});
  EXPECT_EQ(result.exitCode, kExitBadInput);
  EXPECT_THAT(result.err, HasSubstr("is more than the " + std::to_string(kLargestInputBytes >> 20) +
                                    " MB the catalogue tool reads"));
  EXPECT_EQ(nlohmann::json::parse(allOutput(result))["error"]["code"], "W952");
  LargeFile table("table", kLargestInputBytes + 1);
  ToolResult tabled = runCatalogueTool({"--items", table.path(), kFixtures + "small_shop.dat"});
  EXPECT_EQ(tabled.exitCode, kExitBadInput);
  EXPECT_THAT(tabled.err, HasSubstr("is more than the " + std::to_string(kLargestInputBytes >> 20) +
                                    " MB the catalogue tool reads"));
}

// A shop file of comment lines, `bytes` long.
class CommentedShop {
 public:
  CommentedShop(const char* name, std::uint64_t bytes) : path_(uniqueTempPath(name)) {
    std::ofstream file(path_, std::ios::binary);
    std::string line = "#" + std::string(510, 'x') + "\n";
    for (std::uint64_t left = bytes; left > 0; left -= std::min<std::uint64_t>(left, line.size())) {
      file.write(line.data(),
                 static_cast<std::streamsize>(std::min<std::uint64_t>(left, line.size())));
    }
  }
  ~CommentedShop() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

TEST(RunCatalogueTool, ReadsAFilePastTheStatedSizeWithANoteOfWhatItCostsTheGame) {
  struct Case {
    std::uint64_t bytes;
    bool noted;
  };
  for (Case c : {Case{kStatedShopBytes, false}, Case{kStatedShopBytes + 1, true}}) {
    CommentedShop shop("commented", c.bytes);
    ToolResult result = runCatalogueTool({"--check", shop.path()});
    EXPECT_EQ(result.exitCode, kExitProblemsFound) << c.bytes;  // no clothes section either
    std::string out = allOutput(result);
    EXPECT_EQ(out.find("W224") != std::string::npos, c.noted) << out;
    if (c.noted) {
      EXPECT_THAT(out, HasSubstr(":1: warning W224: the shop file is 64.0 MB, more than 64 MB: the "
                                 "plug-in reads the whole shop file at every re-dress, about 0.3 "
                                 "seconds for this one while the game waits\n"));
    }
  }
}

// A scratch file of the given bytes, removed at the end.
class ScratchShop {
 public:
  ScratchShop(const char* name, std::string_view bytes) : path_(uniqueTempPath(name)) {
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  ~ScratchShop() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// The bytes a terminal acts on: C0 controls but line feed and tab, and DEL.
bool holdsControlBytes(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F;
  });
}

TEST(RunCatalogueTool, EveryFormEscapesTheControlBytesOfTheFile) {
  // A name that would retitle a terminal, a part that would clear it, a
  // line cut in its middle by a NUL, and a garment that is not flagged.
  ScratchShop shop("controls.dat", std::string("section prices\nsection Clothes\n"
                                               "evil\x1b]0;PWNED\x07name, 10, part\x1b[2J, 0\n"
                                               "evil\x1b]0;PWNED\x07name, 10, other\x1b[2J, 5\n"
                                               "hat\x7f, 1, \x1b[1m") +
                                       std::string("\0, 13\nend\n", 9));
  const std::string name = "evil\x1b]0;PWNED\x07name";
  const std::string shown = "evil\\x1B]0;PWNED\\x07name";
  struct Case {
    std::vector<std::string> args;
    std::string escaped;  // a name as the form shows it
  };
  const Case cases[] = {
      {{shop.path()}, shown},
      {{"--check", shop.path()}, "first field hat\\x7F"},
      {{"--why", name, shop.path()}, shown},
      {{"--why", "evil\x1b]0;PWNED\x07nam", shop.path()}, shown},  // a near name
      {{"--picks", shop.path()}, shown + "\tpart\\x1B[2J"},
      {{"--draw", "20", "--seed", "3", shop.path()}, shown + "/part\\x1B[2J"},
  };
  for (const Case& c : cases) {
    ToolResult result = runCatalogueTool(c.args);
    EXPECT_LT(result.exitCode, kExitBadInput) << c.args[0];
    EXPECT_FALSE(holdsControlBytes(allOutput(result))) << c.args[0] << ":\n" << allOutput(result);
    EXPECT_THAT(allOutput(result), HasSubstr(c.escaped)) << c.args[0];
  }
  // JSON escapes the C0 controls its own way.
  std::string json = allOutput(runCatalogueTool({"--json", shop.path()}));
  EXPECT_FALSE(std::any_of(json.begin(), json.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 && c != '\n';
  }));
  EXPECT_THAT(json, HasSubstr("evil\\u001b]0;PWNED\\u0007name"));
}

TEST(RunCatalogueTool, TheItemTablesErrorLineEscapesTheControlBytesOfTheTable) {
  ScratchShop table("controls.txt", "coat 1\nbad\x1b[2J\n");
  ToolResult result = runCatalogueTool({"--items", table.path(), kFixtures + "small_shop.dat"});
  EXPECT_EQ(result.exitCode, kExitBadInput);
  EXPECT_FALSE(holdsControlBytes(result.err)) << result.err;
  EXPECT_THAT(result.err, HasSubstr(":2: no FLAG after the name"));
}

#ifdef _WIN32
// cmd hands "C:\Games\shop.dat\"" over with a quote at its end; the long-path
// and device prefixes name the same file (wine's drive Z: is the root).
TEST(RunCatalogueTool, TakesFileAndTableInTheFormsWindowsHandsThemOver) {
  std::string shop = "Z:" + kFixtures + "small_shop.dat";
  std::replace(shop.begin(), shop.end(), '/', '\\');
  for (const std::string& given : {shop + "\"", "\\\\?\\" + shop, "\\\\.\\" + shop}) {
    ToolResult result =
        runCatalogueTool({"--picks", "--items", kFixtures + "small_items.txt\"", given});
    EXPECT_EQ(result.exitCode, kExitDone) << given << ": " << result.err;
  }
}
#else
TEST(RunCatalogueTool, RefusesADeviceAsFileOrTableRatherThanReadingIt) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"/dev/zero"},
        std::vector<std::string>{"--items", "/dev/zero", kFixtures + "small_shop.dat"}}) {
    ToolResult result = runCatalogueTool(args);
    EXPECT_EQ(result.exitCode, kExitBadInput) << args[0];
    EXPECT_THAT(result.err, HasSubstr("/dev/zero: it is no regular file"));
  }
}
#endif

}  // namespace
}  // namespace wardrift
