// Text for a terminal: bytes from files escaped, columns counted, lines
// wrapped at words.
#include <gtest/gtest.h>

#include <string>

#include "tools/common/display_text.h"

namespace wardrift {
namespace {

TEST(ShownText, EscapesControlBytesAndInvalidUtf8AndKeepsEveryLetter) {
  struct Case {
    std::string bytes;
    std::string shown;
  };
  const Case cases[] = {
      {"chemise_été Игры ゲーム", "chemise_été Игры ゲーム"},
      {"evil\x1b]0;PWNED\x07name", "evil\\x1B]0;PWNED\\x07name"},
      {"part\x1b[2J", "part\\x1B[2J"},
      {"tab\there\r\n", "tab\\x09here\\x0D\\x0A"},
      {"del\x7f", "del\\x7F"},
      {"c1 \xc2\x9b"
       "31m",
       "c1 \\xC2\\x9B31m"},  // CSI as UTF-8 encodes it
      {"ansi \xe9t\xe9", "ansi \\xE9t\\xE9"},
      {"overlong \xc0\xaf", "overlong \\xC0\\xAF"},
      {"surrogate \xed\xa0\x80", "surrogate \\xED\\xA0\\x80"},
      {"cut \xe3\x82", "cut \\xE3\\x82"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
  };
  for (const Case& c : cases) EXPECT_EQ(shownText(c.bytes), c.shown) << c.shown;
}

TEST(DisplayWidth, CountsWideCharactersTwiceAndCombiningMarksNot) {
  EXPECT_EQ(displayWidth("wardrift.asi"), 12u);
  EXPECT_EQ(displayWidth("Игры"), 4u);
  EXPECT_EQ(displayWidth("游戏文件夹"), 10u);
  EXPECT_EQ(displayWidth("e\xcc\x81"), 1u);  // e and a combining acute
  EXPECT_EQ(displayWidth("\xff"), 1u);
}

TEST(WrapText, BreaksAtSpacesWithinTheWidthAndIndentsTheFollowingLines) {
  struct Case {
    const char* text;
    std::size_t width, first, indent;
    const char* wrapped;
  };
  const Case cases[] = {
      {"each moment it waits for", 11, 0, 0, "each moment\nit waits\nfor"},
      {"fits exactly", 12, 0, 0, "fits exactly"},
      {"what to do: copy it", 12, 2, 4, "  what to\n    do: copy\n    it"},
      {"a   b", 3, 0, 0, "a b"},
      {"abcdefghij", 4, 0, 0, "abcd\nefgh\nij"},
      {"one\ntwo three", 7, 0, 2, "one\n  two\n  three"},
      {"", 10, 2, 2, "  "},
      // Chinese breaks between characters, never before its full stop.
      {"游戏文件夹里没有。", 8, 0, 0, "游戏文件\n夹里没\n有。"},
      {"Игры не найдены", 6, 0, 0, "Игры\nне\nнайден\nы"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wrapText(c.text, c.width, c.first, c.indent), c.wrapped) << c.text;
  }
}

TEST(WrapText, NeverMakesALineWiderThanTheWidth) {
  const std::string text =
      "wardrift.asi is not in the game's folder, nor in its scripts or plugins folder: "
      "游戏文件夹里没有 wardrift.asi，也不在 scripts 或 plugins 文件夹里。";
  for (std::size_t width : {10u, 17u, 40u, 79u}) {
    std::string wrapped = wrapText(text, width, 2, 6);
    std::size_t begin = 0;
    while (begin <= wrapped.size()) {
      std::size_t end = std::min(wrapped.find('\n', begin), wrapped.size());
      EXPECT_LE(displayWidth(std::string_view(wrapped).substr(begin, end - begin)), width)
          << wrapped;
      begin = end + 1;
    }
  }
}

}  // namespace
}  // namespace wardrift
