// The shared forms of a finding: the compiler-style line and JSON.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "tools/common/codes.h"
#include "tools/common/finding_writers.h"

namespace wardrift {
namespace {

const MessageCatalogue kMessages(
    "cut = line {line} is cut at {bytes} bytes\n"
    "join = join the line again\n");

Finding cutLine(Place place, Severity severity = Severity::kWarning) {
  return {code::kShopNoClothesSection,
          severity,
          std::move(place),
          Message{"cut", {{"line", "3"}, {"bytes", "511"}}},
          Message{"join", {}},
          {}};
}

TEST(CompilerStyleLine, GivesThePlaceAsFarAsItIsKnownThenSeverityCodeAndMessage) {
  struct Case {
    Place place;
    Severity severity;
    const char* line;
  };
  const Case cases[] = {
      {{"shop.dat", 3, 512},
       Severity::kWarning,
       "shop.dat:3:512: warning W205: line 3 is cut at 511 bytes"},
      {{"shop.dat", 3, 0}, Severity::kNote, "shop.dat:3: warning W205: line 3 is cut at 511 bytes"},
      {{"shop.dat", 0, 0}, Severity::kProblem, "shop.dat: error W205: line 3 is cut at 511 bytes"},
      {{"evil\x1b[2J.dat", 1, 0},
       Severity::kWarning,
       "evil\\x1B[2J.dat:1: warning W205: line 3 is cut at 511 bytes"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(compilerStyleLine(cutLine(c.place, c.severity), kMessages), c.line);
  }
}

TEST(FindingJson, NamesEveryPartOfTheFindingAndNullWhereThereIsNone) {
  Finding finding = cutLine({"shop.dat", 3, 0});
  finding.details = {{"signature", "0x53EC8B55"}};
  EXPECT_EQ(oneLineJson(findingJson(finding, kMessages)),
            R"({"code": "W205", "severity": "warning", "file": "shop.dat", "line": 3, )"
            R"("column": null, "message_id": "cut", "message": "line 3 is cut at 511 bytes", )"
            R"("args": {"line": "3", "bytes": "511"}, "todo": {"message_id": "join", )"
            R"("message": "join the line again", "args": {}}, "details": {"signature": )"
            R"("0x53EC8B55"}})");
  finding.todo.reset();
  EXPECT_EQ(findingJson(finding, kMessages)["todo"], nullptr);
}

TEST(OneLineJson, ReplacesBytesThatAreNotUtf8AndEscapesControlCharacters) {
  EXPECT_EQ(oneLineJson(Json{{"path", "/games/\xe9t\xe9\x1b"}}),
            "{\"path\": \"/games/\xef\xbf\xbdt\xef\xbf\xbd\\u001b\"}");
  EXPECT_EQ(oneLineJson(Json::array({1, "a", nullptr})), "[1, \"a\", null]");
  // Commas, colons, quotes and backslashes inside strings stay as they are.
  EXPECT_EQ(oneLineJson(Json{{"k:,", "a,b: \"c\\\",d\\"}, {"n", {{"x", true}}}}),
            R"({"k:,": "a,b: \"c\\\",d\\", "n": {"x": true}})");
}

TEST(Codes, AreUniqueAndEachHasATitle) {
  std::set<std::string_view> seen;
  for (const CodeEntry& entry : allCodes()) {
    EXPECT_TRUE(seen.insert(entry.code).second) << entry.code;
    EXPECT_FALSE(entry.title.empty()) << entry.code;
    EXPECT_EQ(entry.code.size(), 4u) << entry.code;
    EXPECT_EQ(entry.code.front(), 'W') << entry.code;
    EXPECT_EQ(codeTitle(entry.code), entry.title);
  }
  EXPECT_EQ(codeTitle("W000"), "");
}

}  // namespace
}  // namespace wardrift
