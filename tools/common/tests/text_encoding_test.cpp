// The one rule by which both tools tell how an editor wrote a text file.
#include "tools/common/text_encoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wardrift {
namespace {

constexpr std::string_view kLine = "section prices\r\nsection Clothes\r\n";

// `text` in UTF-16 (ASCII only), behind `mark`.
std::string utf16(std::string_view text, bool bigEndian, std::string_view mark = "") {
  std::string bytes(mark);
  for (char c : text) bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  return bytes;
}

struct EncodingCase {
  const char* name;
  std::string bytes;
  TextEncoding encoding;
};

void PrintTo(const EncodingCase& c, std::ostream* os) {
  *os << c.name;
}

class TextEncodingRule : public testing::TestWithParam<EncodingCase> {};

TEST_P(TextEncodingRule, TellsUtf16ByItsMarkOrItsNulsAndNothingElse) {
  const EncodingCase& c = GetParam();
  std::vector<std::uint8_t> bytes(c.bytes.begin(), c.bytes.end());
  EXPECT_EQ(encodingOf(bytes), c.encoding);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextEncodingRule,
    testing::Values(
        EncodingCase{"Utf16LittleEndianWithMark", utf16(kLine, false, "\xFF\xFE"),
                     TextEncoding::kUtf16},
        EncodingCase{"Utf16BigEndianWithMark", utf16(kLine, true, "\xFE\xFF"),
                     TextEncoding::kUtf16},
        EncodingCase{"Utf16LittleEndianWithoutMark", utf16(kLine, false), TextEncoding::kUtf16},
        EncodingCase{"Utf16BigEndianWithoutMark", utf16(kLine, true), TextEncoding::kUtf16},
        // Two characters are enough to tell; one is not.
        EncodingCase{"TwoUtf16CharactersWithoutMark", utf16("ab", false), TextEncoding::kUtf16},
        EncodingCase{"OneUtf16CharacterWithoutMark", utf16("a", false), TextEncoding::kSingleByte},
        // A mark alone is UTF-16 still: an editor's empty "Unicode" file.
        EncodingCase{"Utf16MarkAlone", "\xFF\xFE", TextEncoding::kUtf16},
        EncodingCase{"Ascii", std::string(kLine), TextEncoding::kSingleByte},
        EncodingCase{"Utf8WithoutMark", "section prices\nÜberrock, x, Überrock, 0\n",
                     TextEncoding::kSingleByte},
        EncodingCase{"Utf8WithMark", "\xEF\xBB\xBF" + std::string(kLine),
                     TextEncoding::kUtf8WithMark},
        EncodingCase{"Empty", "", TextEncoding::kSingleByte},
        // NUL bytes that are not every other byte: a damaged text, no UTF-16.
        EncodingCase{"AsciiWithAFewNuls",
                     std::string("section\0prices\r\nsect\0ion Clothes\r\n", 34),
                     TextEncoding::kSingleByte},
        EncodingCase{"NulsOnly", std::string(64, '\0'), TextEncoding::kSingleByte}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace wardrift
