#include "tools/catalogue/file_charset.h"

#include <gtest/gtest.h>

namespace wardrift {
namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(CharsetOf, TellsAsciiUtf8AndAnsiText) {
  struct Case {
    const char* text;
    Charset charset;
  };
  const Case cases[] = {
      {"hat, 1, hat, 0\n", Charset::kAscii},
      {"", Charset::kAscii},
      {"caf\xc3\xa9_coat", Charset::kUtf8},
      {"\xef\xbb\xbf"
       "caf\xc3\xa9",
       Charset::kUtf8},  // a byte order mark first
      {"\xef\xbb\xbf"
       "cafe",
       Charset::kAscii},
      {"caf\xe9_coat", Charset::kWindows1252},  // é as one byte
      {"caf\xc3", Charset::kWindows1252},       // a sequence cut short
      {"\xc0\xaf", Charset::kWindows1252},      // an overlong form
      {"\xed\xa0\x80", Charset::kWindows1252},  // a surrogate
      {"\xe2\x82\xac", Charset::kUtf8},         // the euro sign
  };
  for (const Case& c : cases) EXPECT_EQ(charsetOf(bytesOf(c.text)), c.charset) << c.text;
}

TEST(Utf8Text, ReadsAnsiBytesAsTheirLettersAndLeavesUndefinedOnes) {
  EXPECT_EQ(utf8Text("caf\xe9 \x80 \x9f \xff", Charset::kWindows1252),
            "caf\xc3\xa9 \xe2\x82\xac \xc5\xb8 \xc3\xbf");
  // 0x81 has no letter in the code page: it stays, for shownText to escape.
  EXPECT_EQ(utf8Text("a\x81z", Charset::kWindows1252), "a\x81z");
  EXPECT_EQ(utf8Text("caf\xc3\xa9", Charset::kUtf8), "caf\xc3\xa9");
}

TEST(FileBytesOf, GivesTheBytesAnAnsiFileHoldsForATypedName) {
  EXPECT_EQ(fileBytesOf("caf\xc3\xa9", Charset::kWindows1252), "caf\xe9");
  EXPECT_EQ(fileBytesOf("\xe2\x82\xac"
                        "5",
                        Charset::kWindows1252),
            "\x80"
            "5");
  EXPECT_EQ(fileBytesOf("\xe8\xa1\xa3", Charset::kWindows1252), std::nullopt);  // no such letter
  EXPECT_EQ(fileBytesOf("caf\xc3\xa9", Charset::kUtf8), "caf\xc3\xa9");
  // Every letter of the code page goes there and back.
  for (int byte = 0x20; byte <= 0xFF; ++byte) {
    std::string one(1, static_cast<char>(byte));
    std::string text = utf8Text(one, Charset::kWindows1252);
    if (text == one && byte >= 0x80) continue;  // undefined
    EXPECT_EQ(fileBytesOf(text, Charset::kWindows1252), one) << byte;
  }
}

}  // namespace
}  // namespace wardrift
