/*
 * Converts UTF-8 to a single-byte code page and gives none, rather than a substitute, when a
 * character does not fit. On Windows the system converts by way of UTF-16; elsewhere a strict
 * decoder hands one character at a time to a Windows-1252 lookup.
 */
#include "tools/doctor/ansi_path.h"

#include <array>
#include <cstdint>

#ifdef _WIN32
#include <windows.h>
#endif

namespace wardrift::doctor {
namespace {

// The characters of Windows-1252's bytes 0x80 to 0x9F; the five bytes
// without a character of their own stand for the control character of
// their number, as in the system's table.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Outside 0x80 to 0x9F the byte equals the character's number. Inside, it is the table index plus
// 0x80: U+20AC at index 0 gives 0x80.
std::optional<char> windows1252Byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kWindows1252High.size(); ++i) {
    if (kWindows1252High[i] == c) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

// The next character of `utf8` from `at`, which it moves on; none when the
// bytes there are not UTF-8.
std::optional<char32_t> nextCharacter(std::string_view utf8, std::size_t& at) {
  auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(utf8[i]); };
  std::uint8_t lead = byte(at);
  // Length 0 marks a byte that cannot begin a character: a continuation byte, 0xC0 or 0xC1, or
  // anything above 0xF4.
  std::size_t length = lead < 0x80    ? 1
                       : lead < 0xC2  ? 0
                       : lead < 0xE0  ? 2
                       : lead < 0xF0  ? 3
                       : lead <= 0xF4 ? 4
                                      : 0;
  if (length == 0 || at + length > utf8.size()) return std::nullopt;
  // The shift strips the length bits from the lead byte. For 0xC3 0xA9 the mask is 0x1F, which
  // leaves 3, and the loop makes 3 << 6 | 0x29, or 0xE9.
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    c = c << 6 | (byte(at + i) & 0x3F);
  }
  // Indexed by length: a character below its entry was written with more bytes than it needs, and
  // is refused.
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kShortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  at += length;
  return c;
}

}  // namespace

std::optional<std::string> windows1252FromUtf8(std::string_view utf8) {
  std::string out;
  for (std::size_t at = 0; at < utf8.size();) {
    std::optional<char32_t> c = nextCharacter(utf8, at);
    if (!c) return std::nullopt;
    std::optional<char> b = windows1252Byte(*c);
    if (!b) return std::nullopt;
    out += *b;
  }
  return out;
}

std::optional<std::string> ansiFormOf(const std::string& utf8) {
#ifdef _WIN32
  int wideLength = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                       static_cast<int>(utf8.size()), nullptr, 0);
  // A length of 0 means either empty input or a failed conversion; only the first is a valid
  // result.
  if (wideLength == 0) return utf8.empty() ? std::optional<std::string>("") : std::nullopt;
  std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                      wideLength);
  BOOL replaced = FALSE;
  // Without this flag the system could put in a similar-looking character and leave `replaced`
  // unset.
  int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, nullptr,
                                   0, nullptr, &replaced);
  std::string ansi(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, ansi.data(), length,
                      nullptr, &replaced);
  if (replaced || length == 0) return std::nullopt;
  return ansi;
#else
  return windows1252FromUtf8(utf8);
#endif
}

}  // namespace wardrift::doctor
