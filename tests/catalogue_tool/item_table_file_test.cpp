/*
 * Checks how the text of an item table becomes a list of names with flags. parseItemTable returns
 * the items in the order of their lines, or no value and an ItemTableError with a line number and
 * a reason. The tests cover the accepted line ends and separators, the lines that are skipped, and
 * the texts that are refused.
 */
#include "tools/catalogue/item_table_file.h"

#include <gtest/gtest.h>

namespace wardrift {
namespace {

TEST(ItemTableFile, ReadsOneNameAndFlagPerLine) {
  ItemTableError error;
  auto items = parseItemTable(
      "coat 1\r\n"              // CR LF
      "vest 0\n"                // not flagged
      "cape 256\n"              // would be 0 if cut to a byte
      "  hat\t-3  \n"           // spaces and tabs around the fields, a sign
      "boot -0\n"               // still zero
      "caf\xe9 000000000001\n"  // bytes 0x80 to 0xFF are part of a name
      "last 7",                 // no LF after the last line
      error);
  ASSERT_TRUE(items.has_value()) << error.what;
  // A FLAG is reduced to zero or not zero, so 256 and -3 both come out as 1 and -0 as 0.
  ItemTableLines expected{{"coat", 1}, {"vest", 0},    {"cape", 1}, {"hat", 1},
                          {"boot", 0}, {"caf\xe9", 1}, {"last", 1}};
  EXPECT_EQ(*items, expected);
}

TEST(ItemTableFile, TakesWhatEditorsWriteBeforeAndBetweenTheLines) {
  struct Case {
    const char* name;
    std::string text;
  };
  const ItemTableLines expected{{"denim_jacket", 1}, {"cap", 0}};
  // Each text must give the same two items. In "a CR alone and CR LF" the first CR ends the
  // jacket's line, and the CR LF after it makes a blank line, which adds no item.
  const Case cases[] = {
      {"byte order mark",
       "\xEF\xBB\xBF"
       "denim_jacket 1\ncap 0\n"},
      {"CRs alone", "denim_jacket 1\rcap 0\r"},
      {"a CR alone and CR LF", "denim_jacket 1\r\r\ncap 0"},
      {"commas", "denim_jacket,1\ncap, 0\n"},
  };
  for (const Case& c : cases) {
    ItemTableError error;
    auto items = parseItemTable(c.text, error);
    ASSERT_TRUE(items.has_value()) << c.name << ": " << error.what;
    EXPECT_EQ(*items, expected) << c.name;
  }
  // Line numbers count every kind of line end.
  ItemTableError error;
  EXPECT_FALSE(parseItemTable("coat 1\rvest 1\r\nhat\n", error).has_value());
  EXPECT_EQ(error.line, 3u);
  EXPECT_EQ(error.what, "no FLAG after the name");
}

TEST(ItemTableFile, RefusesUtf16TextByName) {
  // Both texts hold NUL bytes, hence the given length of 12. The literals are split before the
  // digit 0 because "\0" followed by it would be read as a single octal escape. Only the first
  // text has a byte order mark; the second must be recognised without one.
  for (std::string text : {std::string("\xFF\xFE"
                                       "c\0a\0p\0 \0"
                                       "0\0",
                                       12),
                           std::string("c\0a\0p\0 \0"
                                       "0\0\n\0",
                                       12)}) {
    ItemTableError error;
    EXPECT_FALSE(parseItemTable(text, error).has_value());
    EXPECT_EQ(error.line, 0u);  // the text as a whole
    EXPECT_EQ(error.what,
              "is UTF-16 text, two bytes to a character: save it as ANSI (single-byte) or UTF-8 "
              "text");
  }
}

// An empty text is a valid table with no items, not an error.
TEST(ItemTableFile, OfNoBytesHasNoPositions) {
  ItemTableError error;
  auto items = parseItemTable("", error);
  ASSERT_TRUE(items.has_value());
  EXPECT_TRUE(items->empty());
}

// An item's position is its index in the result, so a skipped line that left an entry behind would
// shift every item after it: here "cape" must directly follow "coat".
TEST(ItemTableFile, BlankAndCommentLinesTakeNoPosition) {
  ItemTableError error;
  auto items = parseItemTable(
      "# the game's first positions\r\n"
      "coat 1\r\n"
      "\r\n"         // blank
      "  \t\n"       // blank too
      "  #vest 1\n"  // a comment after spaces
      "cape 0\n",
      error);
  ASSERT_TRUE(items.has_value()) << error.what;
  ItemTableLines expected{{"coat", 1}, {"cape", 0}};
  EXPECT_EQ(*items, expected);
}

// The whole FLAG must be an integer: "1x" is refused here, whereas readSlotNumber takes "7th" as
// 7.
TEST(ItemTableFile, RejectsALineThatIsNotNameAndFlag) {
  struct Case {
    const char* text;
    std::uint32_t line;
    const char* error;
  };
  const Case cases[] = {
      {"coat 1\nvest\n", 2, "no FLAG after the name"},
      // Lines that take no position still count for the line number.
      {"# items\n\ncoat 1\nvest\n", 4, "no FLAG after the name"},
      {"coat 1 2\n", 1, "more than NAME FLAG"},
      {"coat yes\n", 1, "FLAG 'yes' is not an integer"},
      {"coat 1x\n", 1, "FLAG '1x' is not an integer"},
      {"coat -\n", 1, "FLAG '-' is not an integer"},
      {"coat 0x1\n", 1, "FLAG '0x1' is not an integer"},
  };
  for (const Case& c : cases) {
    // A new error for each case, so that no line or reason can be left over from the case before.
    ItemTableError error;
    EXPECT_FALSE(parseItemTable(c.text, error).has_value()) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_EQ(error.what, c.error) << c.text;
  }
}

}  // namespace
}  // namespace wardrift
