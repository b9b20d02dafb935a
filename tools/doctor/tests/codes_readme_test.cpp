// The READMEs' tables of codes against the one table in the code: README.md
// lists the doctor's, tools/catalogue/README.md the catalogue tool's.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "tools/common/codes.h"

namespace wardrift {
extern const std::string_view kReadme;
extern const std::string_view kCatalogueReadme;

namespace {

struct Listed {
  std::string title;
  int times = 0;
};

// Each table row "| `W123` | title |" of `text`, by code.
void addRows(std::string_view text, std::map<std::string, Listed>& rows) {
  while (!text.empty()) {
    std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    if (!line.starts_with("| `W")) continue;
    std::size_t codeEnd = line.find('`', 3);
    std::size_t titleEnd = line.find(" |", codeEnd + 4);
    Listed& listed = rows[std::string(line.substr(3, codeEnd - 3))];
    listed.title = line.substr(codeEnd + 4, titleEnd - codeEnd - 4);
    ++listed.times;
  }
}

TEST(CodesInTheReadmes, ListEveryCodeOnceWithItsTitleAndNoOther) {
  std::map<std::string, Listed> rows;
  addRows(kReadme, rows);
  addRows(kCatalogueReadme, rows);
  for (const CodeEntry& entry : allCodes()) {
    auto row = rows.find(std::string(entry.code));
    if (row == rows.end()) {
      ADD_FAILURE() << entry.code << " is in no README";
      continue;
    }
    EXPECT_EQ(row->second.times, 1) << entry.code;
    EXPECT_EQ(row->second.title, entry.title) << entry.code;
  }
  for (const auto& [code, listed] : rows) {
    EXPECT_FALSE(codeTitle(code).empty()) << code << " is listed but no code";
  }
}

}  // namespace
}  // namespace wardrift
