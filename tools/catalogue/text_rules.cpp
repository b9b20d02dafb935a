// Rules over the bytes of the file: what an editor wrote that the reader's
// single-byte text mode takes otherwise.
#include <algorithm>

#include "catalogue/line_pieces.h"
#include "catalogue/tokens.h"
#include "tools/catalogue/count_text.h"
#include "tools/catalogue/note_rules.h"

namespace wardrift {
namespace {

// A byte that the reader takes as part of a field.
bool isFieldByte(std::uint8_t byte) {
  return byte != '\0' && byte != kCtrlZ && !isTokenDelimiter(static_cast<char>(byte));
}

bool hasFieldByte(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return isFieldByte(static_cast<std::uint8_t>(c)); });
}

// Lone CRs with a field after them in the same piece: line ends that an
// editor shows and the reader does not see.
std::size_t hiddenLineEnds(std::string_view piece) {
  // Cut at the first NUL, where the reader stops; npos from find keeps the whole piece.
  std::string_view text = piece.substr(0, piece.find('\0'));
  std::size_t count = 0;
  bool fieldAfter = false;
  // From the back, so fieldAfter is known when a CR is met: "a\r\rb" counts 2, "a\r" counts 0.
  for (std::size_t i = text.size(); i-- > 0;) {
    if (text[i] == '\r' && fieldAfter) ++count;
    if (isFieldByte(static_cast<std::uint8_t>(text[i]))) fieldAfter = true;
  }
  return count;
}

// Guards the rules that would misjudge UTF-16, where NULs between the letters are normal.
// ctrlZNote does without it, as it works on raw bytes.
bool singleByteText(const ShopReading& shop) {
  return shop.encoding != TextEncoding::kUtf16;
}

// For notes on the file as a whole: they hang on row 0, and the place names a line but no piece.
Note fileNote(std::uint32_t line, std::string text) {
  return {0, Place{line}, std::move(text)};
}

// The run of field bytes at the end of `text`, and at its start.
std::string_view lastField(std::string_view text) {
  std::size_t start = text.size();
  while (start > 0 && isFieldByte(static_cast<std::uint8_t>(text[start - 1]))) --start;
  // With no field byte at the end, start equals the size and substr gives an empty view.
  return text.substr(start);
}
std::string_view firstField(std::string_view text) {
  std::size_t end = 0;
  while (end < text.size() && isFieldByte(static_cast<std::uint8_t>(text[end]))) ++end;
  return text.substr(0, end);
}

}  // namespace

std::optional<Note> utf16Note(const ShopReading& shop) {
  if (singleByteText(shop)) return std::nullopt;
  return fileNote(1,
                  "the file is UTF-16 text, two bytes to a character (as a shell redirect writes "
                  "it on Windows): the reader reads single bytes and stops each line at its first "
                  "NUL byte, so it sees almost nothing of it; save the file as ANSI (single-byte) "
                  "text");
}

std::optional<Note> byteOrderMarkNote(const ShopReading& shop) {
  // Goes by the encoding found earlier and does not look at the bytes again, so that value must
  // agree with `bytes` and `rows`.
  if (shop.encoding != TextEncoding::kUtf8WithMark) return std::nullopt;
  std::string text =
      "the file begins with a UTF-8 byte order mark (bytes EF BB BF), which the reader takes as "
      "part of the line's first field";
  // Takes the mark's length off the first row and splits the rest, to see which field the mark
  // spoiled. row.fields would not do: there the mark is still part of the first field.
  std::vector<std::string> fields = tokensOf(shop.rows[0].text.substr(kUtf8ByteOrderMark.size()));
  if (!fields.empty() && fields[0] == "section") {
    text += ", so this \"section\" line is not a section line";
  }
  return fileNote(1, text + "; save the file without a byte order mark");
}

std::optional<Note> crOnlyNote(const ShopReading& shop) {
  // hasLineFeed divides the lone CRs between two rules: without any LF this one speaks once for
  // the file, otherwise loneCrNote speaks for each row. A shop never gets both.
  if (!singleByteText(shop) || shop.hasLineFeed) return std::nullopt;
  std::size_t hidden = 0;
  // Even a file of one line can fill several rows, as the reader cuts long lines.
  for (const PieceRow& row : shop.rows) hidden += hiddenLineEnds(row.text);
  if (hidden == 0) return std::nullopt;
  return fileNote(1,
                  "every line ends with a CR alone, which the reader does not take as a line end: "
                  "the whole file is one line to it (" +
                      counted(hidden, "line end", "line ends") +
                      " not seen); save the file with CR LF or LF line ends");
}

std::optional<Note> ctrlZNote(const ShopReading& shop) {
  std::span<const std::uint8_t> bytes = shop.bytes;
  auto stop = std::find(bytes.begin(), bytes.end(), kCtrlZ);
  // The end test guards stop + 1. Nothing is reported when no field byte follows, since then no
  // text is lost.
  if (stop == bytes.end() || std::none_of(stop + 1, bytes.end(), isFieldByte)) return std::nullopt;
  auto lineFeeds = [](auto from, auto to) {
    return static_cast<std::size_t>(std::count(from, to, std::uint8_t{'\n'}));
  };
  std::size_t line = 1 + lineFeeds(bytes.begin(), stop);
  auto lineStart = std::find(std::make_reverse_iterator(stop), bytes.rend(), '\n').base();
  // The LF that closes the file begins no new line, hence the 1 taken off.
  std::size_t lastLine = line + lineFeeds(stop, bytes.end()) - (bytes.back() == '\n' ? 1 : 0);
  auto left = static_cast<std::size_t>(bytes.end() - stop);
  // Has no row, only a place, because it is about bytes the reader never gets to.
  return Note{std::nullopt, Place{static_cast<std::uint32_t>(line)},
              "a Ctrl-Z byte (0x1A) at byte " + std::to_string(stop - lineStart + 1) +
                  " of the line ends the file for the reader: the " +
                  counted(left, "byte", "bytes") + " from it on, to line " +
                  std::to_string(lastLine) + ", are never read; remove it"};
}

// Like the two rules below, returns the message without a place and looks at one row, so `row`
// must be a valid index into `rows`.
std::optional<std::string> loneCrNote(const ShopReading& shop, std::size_t row) {
  if (!singleByteText(shop) || !shop.hasLineFeed) return std::nullopt;
  std::size_t hidden = hiddenLineEnds(shop.rows[row].text);
  if (hidden == 0) return std::nullopt;
  return "holds " + counted(hidden, "line end", "line ends") +
         " written as a CR alone, which the reader does not take as a line end: the text after "
         "it is part of this line, and only the first four fields of a line count";
}

std::optional<std::string> nulByteNote(const ShopReading& shop, std::size_t row) {
  const PieceRow& piece = shop.rows[row];
  std::size_t nul = piece.text.find('\0');
  if (!singleByteText(shop) || nul == std::string::npos) return std::nullopt;
  std::string_view rest = std::string_view(piece.text).substr(nul + 1);
  // A NUL followed only by delimiters costs the reader no field.
  if (!hasFieldByte(rest)) return std::nullopt;
  // Turns the index in the piece into a byte of the line, from 1. Every earlier piece of the line
  // holds kMaxPieceBytes, so index 0 in piece 3 is byte 2 * kMaxPieceBytes + 1.
  std::size_t byteOfLine = (piece.number - 1) * kMaxPieceBytes + nul + 1;
  // Leaves out the closing LF: "a\0bc\n" loses 2 bytes, not 3.
  std::size_t lost = rest.size() - (piece.endsLine ? 1 : 0);
  return "a NUL byte (0x00) at byte " + std::to_string(byteOfLine) +
         " of the line ends the text the reader sees: the " + counted(lost, "byte", "bytes") +
         " after it are not read";
}

std::optional<std::string> cutLineNote(const ShopReading& shop, std::size_t row) {
  const PieceRow& piece = shop.rows[row];
  // A blank piece changes nothing; lone CRs have a note of their own.
  if (!singleByteText(shop) || piece.number == 1 || piece.fields.empty()) return std::nullopt;
  // A row with a number above 1 has the piece before it in the row above, so row - 1 cannot run
  // below 0. This must stay after the test of piece.number.
  const PieceRow& before = shop.rows[row - 1];
  if (hiddenLineEnds(before.text) > 0 || hiddenLineEnds(piece.text) > 0) return std::nullopt;
  std::string k = std::to_string(piece.number);
  std::string text = "line " + std::to_string(piece.line) + " is " +
                     std::to_string(piece.lineBytes) +
                     " bytes long, and the reader takes at most " + std::to_string(kMaxPieceBytes) +
                     " bytes at a time: it cuts the line after byte " +
                     std::to_string((piece.number - 1) * kMaxPieceBytes);
  std::string_view tail = lastField(before.text);
  std::string_view head = firstField(piece.text);
  // Names a split field only when both sides of the cut touch it and the reader saw the first
  // half. If a blank stands at the cut, the message goes straight on to how the piece is read.
  if (before.text.find('\0') == std::string::npos && !tail.empty() && !head.empty()) {
    text += ", inside the field " + quoted(std::string(tail) + std::string(head)) + ": piece " +
            std::to_string(before.number) + " ends with " + quoted(tail) + ", piece " + k +
            " begins with " + quoted(head);
  }
  text +=
      "; piece " + k + " is read as a line of its own, its first field " + quoted(piece.fields[0]);
  // An unset clothesEnd equals no row, so a file without an end line never gets these words.
  if (shop.clothesEnd == row) text += ", which ends the clothes section";
  return text;
}

}  // namespace wardrift
