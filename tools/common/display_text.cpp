/*
 * Reads UTF-8 one code point at a time, and on that escapes text, counts its columns and wraps it.
 * Each loop moves on by the size decode gives, at least 1 even for an invalid byte, so broken
 * input is still walked to its end. To wrap, unitsOf splits a line into pieces that stay whole,
 * cut divides those too wide, and wrapLine places them while it tracks the column. Only shownText
 * escapes; wrapping leaves control characters in.
 */
#include "tools/common/display_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace wardrift {
namespace {

struct CodePoint {
  char32_t value;    // U+FFFD for an invalid byte
  std::size_t size;  // its bytes in the text
  bool valid;
};

// The code point that begins `text` (not empty), by the rules of UTF-8:
// no overlong forms, no surrogates, nothing past U+10FFFF.
CodePoint decode(std::string_view text) {
  auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  std::uint8_t first = byte(0);
  if (first < 0x80) return {first, 1, true};
  std::size_t size = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 0;
  // 0xC0 and 0xC1 could only begin overlong forms, and a lead above 0xF4 would pass U+10FFFF. The
  // length test keeps byte(i) inside a text that ends mid-sequence.
  if (size == 0 || first > 0xF4 || (first & 0xFE) == 0xC0 || text.size() < size) {
    // Only one byte is given up, so decoding resumes at the next: E4 41 is one invalid byte, then
    // 'A'.
    return {U'\uFFFD', 1, false};
  }
  // The mask keeps the lead byte's share of the value: for E4 B8 AD, size 3, it is 0x0F and leaves
  // 4; the loop then makes 0x138 and 0x4E2D.
  char32_t value = first & (0x7F >> size);
  for (std::size_t i = 1; i < size; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {U'\uFFFD', 1, false};
    value = (value << 6) | (byte(i) & 0x3F);
  }
  // The least value that needs each size, indexed by size: E0 80 80 gives 0, below 0x800, and is
  // refused as overlong.
  constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
  if (value < kLeast[size] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return {U'\uFFFD', 1, false};
  }
  return {value, size, true};
}

bool isControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

struct Range {
  char32_t first;
  char32_t last;
};

bool inRanges(char32_t c, std::initializer_list<Range> ranges) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [c](const Range& r) { return c >= r.first && c <= r.last; });
}

// East Asian Wide and Fullwidth characters, in the blocks text meets.
bool isWide(char32_t c) {
  return inRanges(c, {{0x1100, 0x115F},
                      {0x2E80, 0x303E},
                      {0x3041, 0x33FF},
                      {0x3400, 0x4DBF},
                      {0x4E00, 0x9FFF},
                      {0xA000, 0xA4CF},
                      {0xAC00, 0xD7A3},
                      {0xF900, 0xFAFF},
                      {0xFE30, 0xFE4F},
                      {0xFF00, 0xFF60},
                      {0xFFE0, 0xFFE6},
                      {0x1F300, 0x1F64F},
                      {0x20000, 0x3FFFD}});
}

bool isCombining(char32_t c) {
  return inRanges(c, {{0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x20D0, 0x20FF}, {0xFE20, 0xFE2F}});
}

// Marks a line may not begin with: closing punctuation, Chinese and Latin.
bool closesText(char32_t c) {
  return inRanges(c, {{0x3001, 0x3002},
                      {0x3009, 0x3009},
                      {0x300B, 0x300B},
                      {0x300D, 0x300D},
                      {0x300F, 0x300F},
                      {0x3011, 0x3011},
                      {0xFF01, 0xFF01},
                      {0xFF09, 0xFF09},
                      {0xFF0C, 0xFF0C},
                      {0xFF1A, 0xFF1B},
                      {0xFF1F, 0xFF1F}}) ||
         c == ')' || c == ',' || c == '.' || c == ';' || c == ':' || c == '!' || c == '?';
}

std::size_t widthOf(char32_t c) {
  if (isCombining(c)) return 0;
  return isWide(c) ? 2 : 1;
}

// A piece of a line that is kept whole unless it alone is wider than a line:
// a word, or one wide character with the closing marks after it.
struct Unit {
  std::string_view text;
  std::size_t width;
  bool spaceBefore;
};

// "ab 中文。" gives "ab", then "中" with spaceBefore, then "文。" four columns wide. A run of spaces
// leaves only the flag on the next unit, and spaces at the line's end vanish.
std::vector<Unit> unitsOf(std::string_view line) {
  std::vector<Unit> units;
  bool space = false;
  bool open = false;  // whether the last unit may still grow
  bool lastWide = false;
  std::size_t at = 0;
  while (at < line.size()) {
    CodePoint c = decode(line.substr(at));
    if (c.valid && c.value == ' ') {
      space = true;
      open = false;
      at += c.size;
      continue;
    }
    bool wide = c.valid && isWide(c.value);
    // Narrow characters join into words; a wide one on either side allows a break, unless the
    // newcomer is a closing or combining mark.
    bool joins = open && !space &&
                 ((!wide && !lastWide) || (c.valid && closesText(c.value)) ||
                  (c.valid && isCombining(c.value)));
    if (joins) {
      Unit& unit = units.back();
      // The new character directly follows the unit in the line, since a space would have closed
      // it, so the view can be lengthened in place.
      unit.text = std::string_view(unit.text.data(), unit.text.size() + c.size);
      unit.width += c.valid ? widthOf(c.value) : 1;
    } else {
      units.push_back({line.substr(at, c.size), c.valid ? widthOf(c.value) : 1, space});
    }
    if (!(c.valid && isCombining(c.value))) lastWide = wide;
    open = true;
    space = false;
    at += c.size;
  }
  return units;
}

// Cuts `unit` into pieces of at most `width` columns, at character edges.
std::vector<Unit> cut(const Unit& unit, std::size_t width) {
  std::vector<Unit> pieces;
  std::size_t begin = 0, at = 0, columns = 0;
  while (at < unit.text.size()) {
    CodePoint c = decode(unit.text.substr(at));
    std::size_t w = c.valid ? widthOf(c.value) : 1;
    // The second test gives each piece at least one character, even a wide one where width is 1.
    // "abcdefg" at 3 becomes "abc", "def", "g".
    if (columns + w > width && at > begin) {
      pieces.push_back({unit.text.substr(begin, at - begin), columns, false});
      begin = at;
      columns = 0;
    }
    columns += w;
    at += c.size;
  }
  pieces.push_back({unit.text.substr(begin), columns, false});
  pieces.front().spaceBefore = unit.spaceBefore;
  return pieces;
}

void wrapLine(std::string_view line, std::size_t width, std::size_t firstIndent, std::size_t indent,
              std::string& out) {
  std::size_t column = firstIndent;
  bool empty = true;  // nothing on the output line yet but its indent
  out.append(firstIndent, ' ');
  for (const Unit& whole : unitsOf(line)) {
    // The room on a continuation line, kept at 1 or more when the indent takes the whole width.
    std::size_t room = width > indent ? width - indent : 1;
    std::vector<Unit> pieces = whole.width > room ? cut(whole, room) : std::vector<Unit>{whole};
    for (const Unit& unit : pieces) {
      std::size_t gap = !empty && unit.spaceBefore ? 1 : 0;
      // At width 10 and column 7, a gap and a 3-column word make 11, so the word moves down and
      // its gap is dropped. The first unit skips the test, which avoids a line of mere indent.
      if (!empty && column + gap + unit.width > width) {
        out += '\n';
        out.append(indent, ' ');
        column = indent;
        gap = 0;
      }
      out.append(gap, ' ');
      out += unit.text;
      column += gap + unit.width;
      empty = false;
    }
  }
}

}  // namespace

std::string shownText(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size());
  std::size_t at = 0;
  while (at < bytes.size()) {
    CodePoint c = decode(bytes.substr(at));
    if (c.valid && !isControl(c.value)) {
      out += bytes.substr(at, c.size);
    } else {
      // Escaped byte by byte: U+0085 arrives as C2 85 and is shown as \xC2\x85.
      for (char byte : bytes.substr(at, c.size)) {
        auto value = static_cast<std::uint8_t>(byte);
        out += "\\x";
        out += kHex[value >> 4];
        out += kHex[value & 0xF];
      }
    }
    at += c.size;
  }
  return out;
}

std::size_t displayWidth(std::string_view utf8) {
  std::size_t width = 0;
  while (!utf8.empty()) {
    CodePoint c = decode(utf8);
    width += c.valid ? widthOf(c.value) : 1;
    utf8.remove_prefix(c.size);
  }
  return width;
}

std::string wrapText(std::string_view utf8, std::size_t width, std::size_t firstIndent,
                     std::size_t indent) {
  std::string out;
  bool first = true;
  // Runs at least once: empty text gives the first indent alone, and a '\n' at the end adds a line
  // holding just `indent` spaces.
  for (;;) {
    std::size_t end = utf8.find('\n');
    if (!first) out += '\n';
    wrapLine(utf8.substr(0, end), width, first ? firstIndent : indent, indent, out);
    first = false;
    if (end == std::string_view::npos) break;
    utf8.remove_prefix(end + 1);
  }
  return out;
}

}  // namespace wardrift
