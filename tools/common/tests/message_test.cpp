// Message catalogues: how a catalogue's lines are read, and how a message's
// named arguments are filled in.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tools/common/message.h"

namespace wardrift {

extern const std::string_view kEmbeddedMessages;

namespace {

TEST(MessageCatalogue, ReadsIdsAndTextsSkippingCommentsAndBlankLines) {
  MessageCatalogue messages(
      "# the doctor's words\n"
      "\n"
      "ready = Wardrift will work. \r\n"
      "  missing   =   {file} is missing = gone\n"
      "empty =\n");
  EXPECT_EQ(messages.ids(), (std::vector<std::string_view>{"ready", "missing", "empty"}));
  EXPECT_EQ(messages.find("ready"), "Wardrift will work.");
  EXPECT_EQ(messages.find("missing"), "{file} is missing = gone");
  EXPECT_EQ(messages.find("empty"), "");
  EXPECT_EQ(messages.find("absent"), std::nullopt);
}

TEST(MessageCatalogue, RefusesALineThatIsNoMessageAndAnIdGivenTwice) {
  for (const char* source :
       {"no equals sign\n", "= no id\n", "two words = text\n", "same = one\nsame = two\n"}) {
    EXPECT_THROW(MessageCatalogue{source}, std::invalid_argument) << source;
  }
}

TEST(MessageCatalogue, FormatsAMessageWithItsArgumentsAndRefusesAnUnknownId) {
  MessageCatalogue messages("copies = {count} copies of Wardrift in {folder}\n");
  EXPECT_EQ(messages.format({"copies", {{"folder", "scripts"}, {"count", "2"}}}),
            "2 copies of Wardrift in scripts");
  EXPECT_THROW(messages.format({"absent", {}}), std::out_of_range);
}

TEST(FillIn, ReplacesEachNamedArgumentAndLeavesTheRestAsItStands) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"{a} and {b}, {a} again", "1 and 2, 1 again"},
      {"{{a} is literal", "{a} is literal"},
      {"{unknown} stays", "{unknown} stays"},
      {"an open { brace", "an open { brace"},
      {"ends with {a", "ends with {a"},
  };
  const std::vector<MessageArg> args{{"a", "1"}, {"b", "2"}};
  for (const Case& c : cases) EXPECT_EQ(fillIn(c.text, args), c.expected) << c.text;
  // A value that holds braces is not read again: a file name "{y}" stays.
  EXPECT_EQ(fillIn("{x}", std::vector<MessageArg>{{"x", "{y}"}, {"y", "Y"}}), "{y}");
}

TEST(ArgumentNames, ListsEachNameOnceInOrderAndNoEscapedBrace) {
  EXPECT_EQ(argumentNames("{file} has {count} lines; {file} again, {{literal}"),
            (std::vector<std::string_view>{"file", "count"}));
  EXPECT_TRUE(argumentNames("no arguments").empty());
}

TEST(EmbeddedText, KeepsTheFilesBytesQuotesBackslashesAndAllAsACatalogueReadsThem) {
  MessageCatalogue messages(kEmbeddedMessages);
  EXPECT_EQ(messages.format({"quote", {{"name", "x"}}}), R"(a "quoted" x; with ) and \ kept)");
  EXPECT_EQ(messages.format({"wide", {{"file", "shopping.dat"}}}),
            "游戏文件夹里没有 shopping.dat。");
}

}  // namespace
}  // namespace wardrift
