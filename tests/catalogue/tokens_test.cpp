#include "catalogue/tokens.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace wardrift {
namespace {

// Takes the text by value because the tokenizer needs writable bytes and may write over them, so a
// caller's string stays whole. Each token is copied into out as a C string, which works only if
// next() has put a NUL at its end.
std::vector<std::string> tokensOf(std::string text) {
  Tokenizer tokens(text.data());
  std::vector<std::string> out;
  for (char* t = tokens.next(); t != nullptr; t = tokens.next()) out.emplace_back(t);
  return out;
}

TEST(Tokenizer, SplitsOnRunsOfSpaceTabCommaCrAndLf) {
  using V = std::vector<std::string>;
  EXPECT_EQ(tokensOf(""), V{});
  EXPECT_EQ(tokensOf(" \t,\r\n"), V{});
  EXPECT_EQ(tokensOf("  shirt,,cotton\t torso  3\n"), (V{"shirt", "cotton", "torso", "3"}));
  EXPECT_EQ(tokensOf("a\rb"), (V{"a", "b"}));
  EXPECT_EQ(tokensOf("\x0B"
                     "a\x0C"
                     "b"),
            (V{"\x0B"
               "a\x0C"
               "b"}));  // VT and FF are token bytes
  EXPECT_EQ(tokensOf("caf\xE9 #x"), (V{"caf\xE9", "#x"}));
}

TEST(Tokenizer, StopsAtTheFirstNulByte) {
  // The length is given because a plain literal would stop at the NUL: 7 bytes before it, the NUL
  // itself and 9 after it make 17.
  std::string text("shirt x\0 torso 0\n", 17);
  EXPECT_EQ(tokensOf(text), (std::vector<std::string>{"shirt", "x"}));
}

// The tokenizer looks at several bytes a step: a token or a run of delimiters
// of every length up to two steps ends where it ends, at each delimiter, at
// the text's end and at a NUL, whatever the token bytes around them.
TEST(Tokenizer, EndsTokensAndDelimiterRunsOfEveryLength) {
  using V = std::vector<std::string>;
  const std::string tokenBytes("a\x0B#\xFF\x0C+\x80z\x01");  // some lie close to delimiters
  const std::string delimiters(" \t,\r\n\t, ");
  for (std::size_t length = 1; length <= tokenBytes.size(); ++length) {
    std::string token = tokenBytes.substr(0, length);
    // There are 9 token bytes but only 8 delimiters, so at length 9 substr cuts the run to 8
    // bytes.
    std::string run = delimiters.substr(0, length);
    SCOPED_TRACE(testing::Message() << "length " << length);
    EXPECT_EQ(tokensOf(token), V{token});
    EXPECT_EQ(tokensOf(run + token + run), V{token});
    EXPECT_EQ(tokensOf(token + run + "b" + run + token), (V{token, "b", token}));
    EXPECT_EQ(tokensOf(run), V{});
    // The NUL is added as a one-byte string, since appending the literal "\0" would add nothing.
    EXPECT_EQ(tokensOf(token + std::string(1, '\0') + "b"), V{token});
    EXPECT_EQ(tokensOf(run + std::string(1, '\0') + "b"), V{});
    for (char end : {' ', '\t', ',', '\r', '\n'}) {
      EXPECT_EQ(tokensOf(token + end + "b"), (V{token, "b"})) << int(end);
    }
  }
}

TEST(AsciiCaseCompare, IgnoresCaseOfAsciiLettersOnly) {
  EXPECT_TRUE(equalsIgnoringAsciiCase("PRICES", "prices"));
  EXPECT_TRUE(equalsIgnoringAsciiCase("cLoThEs", "Clothes"));
  EXPECT_FALSE(equalsIgnoringAsciiCase("price", "prices"));
  EXPECT_FALSE(equalsIgnoringAsciiCase("pricess", "prices"));
  // 0xC9 and 0xE9 differ by 0x20, just as 'C' and 'c' do, so a comparison that ignored that bit in
  // every byte would wrongly match them.
  EXPECT_FALSE(
      equalsIgnoringAsciiCase("pr\xC9"
                              "ces",
                              "pr\xE9"
                              "ces"));  // not ASCII letters
  EXPECT_FALSE(equalsIgnoringAsciiCase("prices\x01", "prices"));
}

struct SlotCase {
  const char* text;
  std::int32_t value;
};

// Control bytes as escapes, so that a test's name shows them.
void PrintTo(const SlotCase& c, std::ostream* os) {
  *os << '"';
  for (const char* at = c.text; *at != '\0'; ++at) {
    auto byte = static_cast<unsigned char>(*at);
    if (byte >= 0x20) {
      *os << *at;
    } else {
      *os << "\\x"
          << "0123456789ABCDEF"[byte >> 4] << "0123456789ABCDEF"[byte & 15];
    }
  }
  *os << '"';
}

class SlotNumber : public testing::TestWithParam<SlotCase> {};

TEST_P(SlotNumber, ReadsLikeASaturatingDecimalInteger) {
  EXPECT_EQ(readSlotNumber(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlotNumber,
    testing::Values(SlotCase{"7", 7}, SlotCase{"007", 7}, SlotCase{"+7", 7}, SlotCase{"7th", 7},
                    SlotCase{"2.5", 2}, SlotCase{"0x3", 0}, SlotCase{"head", 0}, SlotCase{"", 0},
                    SlotCase{"-", 0}, SlotCase{"+-1", 0}, SlotCase{"-1", -1}, SlotCase{"17", 17},
                    SlotCase{"18", 18},
                    SlotCase{"\x0B\x0C"
                             "5",
                             5},
                    // White space first, then the sign: never the other way.
                    SlotCase{"\x0B-3", -3}, SlotCase{"\x0C+3", 3},
                    SlotCase{"-\x0B"
                             "3",
                             0},
                    SlotCase{"2147483647", INT32_MAX}, SlotCase{"2147483648", INT32_MAX},
                    SlotCase{"-2147483648", INT32_MIN}, SlotCase{"-2147483649", INT32_MIN},
                    SlotCase{"4294967313", INT32_MAX},  // 2^32 + 17 must not wrap to 17
                    SlotCase{"99999999999999999999999999", INT32_MAX}));

}  // namespace
}  // namespace wardrift
