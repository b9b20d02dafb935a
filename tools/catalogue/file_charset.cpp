/*
 * Sorts a file's bytes into a charset by walking them as UTF-8 sequences, and converts text
 * between UTF-8 and such a file's bytes. charsetOf decides first, and its result is what utf8Text
 * and fileBytesOf take; both convert for Windows-1252 and copy their input for the other two.
 * kHighControls serves both directions: indexed by byte on the way to UTF-8, searched by letter on
 * the way back.
 */
#include "tools/catalogue/file_charset.h"

#include <algorithm>
#include <array>

#include "tools/common/text_encoding.h"

namespace wardrift {
namespace {

// Windows-1252's letters for 0x80 to 0x9F; 0 where it has none. From 0xA0
// on, a byte is the code point of the same number.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes at most three bytes, enough for kHighControls, whose largest letter is U+2122; a code
// point past U+FFFF would need a fourth. U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The length of the valid UTF-8 sequence at the start of `text` (shortest
// form, no surrogates, at most U+10FFFF); 0 for none.
std::size_t utf8Sequence(std::string_view text) {
  auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  // Read without a size check, so `text` must not be empty; both callers loop while bytes remain.
  std::uint8_t first = byte(0);
  // 0x80 to 0xBF can only continue a sequence, and 0xC0 and 0xC1 could only begin an overlong form
  // of ASCII, so a first byte below 0xC2 gives 0.
  std::size_t length = first < 0x80   ? 1
                       : first < 0xC2 ? 0
                       : first < 0xE0 ? 2
                       : first < 0xF0 ? 3
                       : first < 0xF5 ? 4
                                      : 0;
  // Must come before the checks below, which read up to `length` bytes: a sequence cut off by the
  // end of the text is invalid.
  if (length == 0 || length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  if (first == 0xE0 && byte(1) < 0xA0) return 0;   // overlong
  if (first == 0xED && byte(1) >= 0xA0) return 0;  // a surrogate
  if (first == 0xF0 && byte(1) < 0x90) return 0;   // overlong
  if (first == 0xF4 && byte(1) >= 0x90) return 0;  // past U+10FFFF
  return length;
}

// The code point of the valid UTF-8 sequence of `length` bytes at `text`.
char32_t codePoint(std::string_view text, std::size_t length) {
  auto byte = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<std::uint8_t>(text[i]));
  };
  if (length == 1) return byte(0);
  // The mask drops the length bits of the first byte: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
  char32_t c = byte(0) & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) c = c << 6 | (byte(i) & 0x3F);
  return c;
}

}  // namespace

Charset charsetOf(std::span<const std::uint8_t> bytes) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // The mark is itself a valid three-byte sequence; left in, it would turn a plain ASCII file into
  // kUtf8.
  if (encodingOf(bytes) == TextEncoding::kUtf8WithMark)
    text.remove_prefix(kUtf8ByteOrderMark.size());
  bool beyondAscii = false;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = utf8Sequence(text.substr(at));
    // One invalid sequence decides for the whole file, however much valid UTF-8 came before it. An
    // empty file never gets here and is kAscii.
    if (length == 0) return Charset::kWindows1252;
    beyondAscii = beyondAscii || length > 1;
    at += length;
  }
  return beyondAscii ? Charset::kUtf8 : Charset::kAscii;
}

std::string utf8Text(std::string_view bytes, Charset charset) {
  if (charset != Charset::kWindows1252) return std::string(bytes);
  std::string text;
  text.reserve(bytes.size());
  for (char c : bytes) {
    auto byte = static_cast<std::uint8_t>(c);
    // The table is indexed for 0x80 to 0x9F alone. A NUL byte also gives letter 0 and is copied by
    // the same branch as an undefined byte.
    char32_t letter = byte < 0x80 || byte >= 0xA0 ? byte : kHighControls[byte - 0x80];
    if (letter == 0) {
      text += c;
    } else {
      appendUtf8(text, letter);
    }
  }
  return text;
}

std::optional<std::string> fileBytesOf(std::string_view typed, Charset charset) {
  if (charset != Charset::kWindows1252) return std::string(typed);
  std::string bytes;
  for (std::size_t at = 0; at < typed.size();) {
    std::size_t length = utf8Sequence(typed.substr(at));
    // `typed` is checked for valid UTF-8 here, but not in the other charsets, where it is returned
    // as given.
    if (length == 0) return std::nullopt;
    char32_t c = codePoint(typed.substr(at), length);
    at += length;
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      bytes += static_cast<char>(c);
      continue;
    }
    // The letter's index gives its byte: U+20AC at 0 is 0x80, U+0178 at 31 is 0x9F. U+0080 to
    // U+009F are not in the table, so they give none.
    auto found = std::find(kHighControls.begin(), kHighControls.end(), c);
    if (c == 0 || found == kHighControls.end()) return std::nullopt;
    bytes += static_cast<char>(0x80 + (found - kHighControls.begin()));
  }
  return bytes;
}

}  // namespace wardrift
