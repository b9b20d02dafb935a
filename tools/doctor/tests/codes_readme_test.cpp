// The READMEs' tables of codes against the one table in the code: README.md
// lists the doctor's, tools/catalogue/README.md the catalogue tool's; a code
// of the shop file that both tools give may stand in both.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "tools/common/codes.h"

namespace wardrift {
extern const std::string_view kReadme;
extern const std::string_view kCatalogueReadme;

namespace {

// The code and title of each table row "| W123 | title |" of `text` (the
// code in backquotes or not), checked as they are read: no code twice in one
// README, each title as the code's table has it, no code the table lacks.
std::set<std::string> listedIn(std::string_view readme, std::string_view text) {
  std::set<std::string> codes;
  while (!text.empty()) {
    std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    if (!line.starts_with("| W") && !line.starts_with("| `W")) continue;
    std::string_view cells = line.substr(2);
    std::string_view code = cells.substr(0, cells.find(" |"));
    cells.remove_prefix(code.size() + 3);
    if (code.starts_with('`')) code = code.substr(1, code.size() - 2);
    std::string_view title = cells.substr(0, cells.find(" |"));
    EXPECT_TRUE(codes.insert(std::string(code)).second) << code << " twice in " << readme;
    EXPECT_FALSE(codeTitle(code).empty()) << code << " in " << readme << " is no code";
    if (!codeTitle(code).empty()) {
      EXPECT_EQ(title, codeTitle(code)) << code << " in " << readme;
    }
  }
  return codes;
}

TEST(CodesInTheReadmes, ListEveryCodeWithItsTitleAndNoOther) {
  std::set<std::string> listed = listedIn("README.md", kReadme);
  listed.merge(listedIn("tools/catalogue/README.md", kCatalogueReadme));
  for (const CodeEntry& entry : allCodes()) {
    EXPECT_TRUE(listed.contains(std::string(entry.code))) << entry.code << " is in no README";
  }
}

}  // namespace
}  // namespace wardrift
