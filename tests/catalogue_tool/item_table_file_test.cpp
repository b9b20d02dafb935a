#include "tools/catalogue/item_table_file.h"

#include <gtest/gtest.h>

#include "tools/catalogue/input_error.h"
#include "tools/common/codes.h"

namespace wardrift {
namespace {

// The error that parsing `text` as the table t.txt gives; it must give one.
InputError failureOf(std::string_view text) {
  try {
    parseItemTable(text, "t.txt");
  } catch (const InputError& error) {
    return error;
  }
  ADD_FAILURE() << "no error for " << text;
  return InputError("", {});
}

TEST(ItemTableFile, ReadsOneNameAndFlagPerLine) {
  auto items = parseItemTable(
      "coat 1\r\n"              // CR LF
      "vest 0\n"                // not flagged
      "cape 256\n"              // would be 0 if cut to a byte
      "  hat\t-3  \n"           // spaces and tabs around the fields, a sign
      "boot -0\n"               // still zero
      "caf\xe9 000000000001\n"  // bytes 0x80 to 0xFF are part of a name
      "last 7",                 // no LF after the last line
      "t.txt");
  ItemTableLines expected{{"coat", 1}, {"vest", 0},    {"cape", 1}, {"hat", 1},
                          {"boot", 0}, {"caf\xe9", 1}, {"last", 1}};
  EXPECT_EQ(items, expected);
}

TEST(ItemTableFile, TakesWhatEditorsWriteBeforeAndBetweenTheLines) {
  struct Case {
    const char* name;
    std::string text;
  };
  const ItemTableLines expected{{"denim_jacket", 1}, {"cap", 0}};
  const Case cases[] = {
      {"byte order mark",
       "\xEF\xBB\xBF"
       "denim_jacket 1\ncap 0\n"},
      {"CRs alone", "denim_jacket 1\rcap 0\r"},
      {"a CR alone and CR LF", "denim_jacket 1\r\r\ncap 0"},
      {"commas", "denim_jacket,1\ncap, 0\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseItemTable(c.text, "t.txt"), expected) << c.name;
  }
  // Line numbers count every kind of line end.
  InputError error = failureOf("coat 1\rvest 1\r\nhat\n");
  EXPECT_EQ(error.finding().place, (Place{"t.txt", 3}));
  EXPECT_STREQ(error.what(), "no FLAG after the name");
}

TEST(ItemTableFile, RefusesUtf16TextByName) {
  for (std::string text : {std::string("\xFF\xFE"
                                       "c\0a\0p\0 \0"
                                       "0\0",
                                       12),
                           std::string("c\0a\0p\0 \0"
                                       "0\0\n\0",
                                       12)}) {
    InputError error = failureOf(text);
    EXPECT_EQ(error.finding().code, code::kTableUtf16);
    EXPECT_EQ(error.finding().place, (Place{"t.txt", 0}));  // the text as a whole
    EXPECT_STREQ(error.what(),
                 "TABLE t.txt is UTF-16 text, two bytes to a character: save it as ANSI "
                 "(single-byte) or UTF-8 text");
  }
}

TEST(ItemTableFile, OfNoBytesHasNoPositions) {
  EXPECT_TRUE(parseItemTable("", "t.txt").empty());
}

TEST(ItemTableFile, BlankAndCommentLinesTakeNoPosition) {
  auto items = parseItemTable(
      "# the game's first positions\r\n"
      "coat 1\r\n"
      "\r\n"         // blank
      "  \t\n"       // blank too
      "  #vest 1\n"  // a comment after spaces
      "cape 0\n",
      "t.txt");
  ItemTableLines expected{{"coat", 1}, {"cape", 0}};
  EXPECT_EQ(items, expected);
}

TEST(ItemTableFile, RejectsALineThatIsNotNameAndFlag) {
  struct Case {
    const char* text;
    std::uint32_t line;
    std::string_view code;
    const char* error;
  };
  const Case cases[] = {
      {"coat 1\nvest\n", 2, code::kTableNoFlag, "no FLAG after the name"},
      // Lines that take no position still count for the line number.
      {"# items\n\ncoat 1\nvest\n", 4, code::kTableNoFlag, "no FLAG after the name"},
      {"coat 1 2\n", 1, code::kTableMoreThanNameFlag, "more than NAME FLAG"},
      {"coat yes\n", 1, code::kTableFlagNotInteger, "FLAG 'yes' is not an integer"},
      {"coat 1x\n", 1, code::kTableFlagNotInteger, "FLAG '1x' is not an integer"},
      {"coat -\n", 1, code::kTableFlagNotInteger, "FLAG '-' is not an integer"},
      {"coat 0x1\n", 1, code::kTableFlagNotInteger, "FLAG '0x1' is not an integer"},
  };
  for (const Case& c : cases) {
    InputError error = failureOf(c.text);
    EXPECT_EQ(error.finding().place, (Place{"t.txt", c.line})) << c.text;
    EXPECT_EQ(error.finding().code, c.code) << c.text;
    EXPECT_STREQ(error.what(), c.error) << c.text;
  }
}

}  // namespace
}  // namespace wardrift
