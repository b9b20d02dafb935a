#include "tools/catalogue/table_names.h"

#include <gtest/gtest.h>

#include "tools/catalogue/near_words.h"

namespace wardrift {
namespace {

const ItemTableLines kTable{{"denim_jacket", 1}, {"cap", 0},   {"Denim_Jacket", 1},
                            {"cap", 1},          {"boots", 1}, {"bots", 0}};

TEST(TableNames, GivesEveryPositionOfANameInTableOrder) {
  TableNames names(kTable);
  EXPECT_EQ(names.positionsOf("cap"), (std::vector<std::uint32_t>{2, 4}));
  EXPECT_EQ(names.positionsOf("Denim_Jacket"), (std::vector<std::uint32_t>{3}));
  EXPECT_TRUE(names.positionsOf("CAP").empty());
  EXPECT_TRUE(names.positionsOf("").empty());
}

TEST(TableNames, FindsTheFirstNameOneLetterOrCaseAway) {
  TableNames names(kTable);
  struct Case {
    const char* text;
    std::optional<std::string_view> near;
  };
  const Case cases[] = {
      {"DENIM_JACKET", "denim_jacket"},   // case alone: the first of two
      {"denim_jackt", "denim_jacket"},    // a letter left out
      {"denim_jackets", "denim_jacket"},  // one added
      {"denim_jacke7", "denim_jacket"},   // one replaced
      {"denim_jakcet", "denim_jacket"},   // two neighbours swapped
      {"denim_jacket", "Denim_Jacket"},   // not itself, but its other case
      {"cp", "cap"},
      {"bootz", "boots"},
      {"bts", "bots"},
      {"dnim_jackt", std::nullopt},  // two changes
      {"pac", std::nullopt},         // not a swap of neighbours
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(names.nearName(c.text), c.near) << c.text;
}

// Every pair of a small alphabet's words: the index finds a near name exactly
// when a plain search of the table does.
TEST(TableNames, AgreesWithAPlainSearchOverEveryShortWord) {
  std::vector<std::string> words{""};
  for (std::size_t length = 1; length <= 3; ++length) {
    std::vector<std::string> longer;
    for (const std::string& word : words) {
      if (word.size() + 1 != length) continue;
      for (char c : {'a', 'B', 'b', 'c'}) longer.push_back(word + c);
    }
    words.insert(words.end(), longer.begin(), longer.end());
  }
  ItemTableLines table;
  for (std::size_t i = 0; i < words.size(); i += 3) table.emplace_back(words[i], 1);
  TableNames names(table);
  for (const std::string& text : words) {
    std::optional<std::string_view> plain;
    for (const auto& [name, flag] : table) {
      if (isNearName(name, text)) {
        plain = name;
        break;
      }
    }
    EXPECT_EQ(names.nearName(text), plain) << text;
  }
}

}  // namespace
}  // namespace wardrift
