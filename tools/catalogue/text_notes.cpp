// Notes on the bytes of the file: what an editor wrote that the reader's
// single-byte text mode takes otherwise.
#include <algorithm>
#include <array>

#include "catalogue/line_pieces.h"
#include "catalogue/tokens.h"
#include "tools/catalogue/notes.h"

namespace wardrift {
namespace {

// Text mode on Windows ends the file at this byte, so it can be no part of a field.
constexpr std::uint8_t kCtrlZ = 0x1A;

// A byte that the reader takes as part of a field.
bool isFieldByte(std::uint8_t byte) {
  return byte != '\0' && byte != kCtrlZ && !isTokenDelimiter(static_cast<char>(byte));
}

bool hasFieldByte(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return isFieldByte(static_cast<std::uint8_t>(c)); });
}

// Without a NUL, find gives npos and substr keeps the whole piece.
std::string_view textBeforeNul(std::string_view piece) {
  return piece.substr(0, piece.find('\0'));
}

// The size test comes first: std::equal walks the length of `mark` and would run past the end of a
// shorter file.
bool startsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> mark) {
  return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
}

// A count of 0 takes the plural form, as in "0 bytes".
std::string plural(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Two bytes a character: a byte order mark of UTF-16, or, without one, a NUL
// in nearly every other byte at the start (ASCII text in UTF-16).
bool isUtf16(std::span<const std::uint8_t> bytes) {
  constexpr std::array<std::uint8_t, 2> kLittle{0xFF, 0xFE};
  constexpr std::array<std::uint8_t, 2> kBig{0xFE, 0xFF};
  if (startsWith(bytes, kLittle) || startsWith(bytes, kBig)) return true;
  // Samples at most the first 64 pairs, 128 bytes; an odd last byte is left out.
  std::size_t pairs = std::min<std::size_t>(bytes.size() / 2, 64);
  // One pair is too little to judge by: the two bytes "a", NUL would pass the test below.
  if (pairs < 2) return false;
  std::size_t evenNuls = 0;
  std::size_t oddNuls = 0;
  for (std::size_t i = 0; i < pairs; ++i) {
    evenNuls += bytes[2 * i] == 0 ? 1 : 0;
    oddNuls += bytes[2 * i + 1] == 0 ? 1 : 0;
  }
  // One side must be NUL in at least three quarters of the pairs and the other in fewer than a
  // quarter. Of 64 pairs, 48 NULs on one side and 15 on the other pass. A file of nothing but NULs
  // fails the second half, since both sides count 64.
  return std::max(evenNuls, oddNuls) * 4 >= pairs * 3 && std::min(evenNuls, oddNuls) * 4 < pairs;
}

void addByteOrderMarkNote(const ShopReading& shop, std::vector<Note>& notes) {
  constexpr std::array<std::uint8_t, 3> kMark{0xEF, 0xBB, 0xBF};
  if (!startsWith(shop.bytes, kMark)) return;
  std::string text =
      "line 1: the file begins with a UTF-8 byte order mark (bytes EF BB BF), which the reader "
      "takes as part of the line's first field";
  // Piece 0 exists here, because the mark's own bytes are in it. The text is split again without
  // the mark to learn what the first field would have been: only a lost "section" line needs the
  // extra words.
  std::vector<std::string> fields = tokensOf(shop.text.pieces()[0].text.substr(kMark.size()));
  if (!fields.empty() && fields[0] == "section") {
    text += ", so this \"section\" line is not a section line";
  }
  notes.push_back({0, text + "; save the file without a byte order mark"});
}

// Lone CRs with a field after them in the same piece: line ends that an
// editor shows and the reader does not see.
std::size_t hiddenLineEnds(std::string_view piece) {
  // A CR past the first NUL hides nothing more, as the reader does not see that text at all.
  std::string_view text = textBeforeNul(piece);
  std::size_t count = 0;
  bool fieldAfter = false;
  // Goes backward so that fieldAfter already tells, at each CR, whether a field follows it.
  // "a\rb\r" gives 1: the last CR has nothing after it. "\r\rb" gives 2.
  for (std::size_t i = text.size(); i-- > 0;) {
    if (text[i] == '\r' && fieldAfter) ++count;
    if (isFieldByte(static_cast<std::uint8_t>(text[i]))) fieldAfter = true;
  }
  return count;
}

// Gives either one note for the whole file or one for each piece with lone CRs, never both. Which
// it is depends on whether the reader found a single LF.
void addLineEndNotes(const ShopReading& shop, std::vector<Note>& notes) {
  const std::vector<LinePiece>& pieces = shop.text.pieces();
  bool anyLineFeed = std::any_of(pieces.begin(), pieces.end(),
                                 [](const LinePiece& piece) { return piece.endsLine; });
  if (!anyLineFeed) {
    std::size_t hidden = 0;
    // A file without LF is one line, but a long one is still cut into several pieces, so the count
    // is summed over them.
    for (const LinePiece& piece : pieces) hidden += hiddenLineEnds(piece.text);
    // No LF and no lone CR before a field is just a file of one line, which needs no note.
    if (hidden == 0) return;
    notes.push_back(
        {0,
         "line 1: every line ends with a CR alone, which the reader does not take as a line "
         "end: the whole file is one line to it (" +
             plural(hidden, "line end", "line ends") +
             " not seen); save the file with CR LF or LF line ends"});
    return;
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    std::size_t hidden = hiddenLineEnds(pieces[i].text);
    if (hidden == 0) continue;
    // The note carries the piece's index, which ties it to that piece and not to the line as a
    // whole.
    notes.push_back({i, shop.text.placeOf(i) + ": holds " +
                            plural(hidden, "line end", "line ends") +
                            " written as a CR alone, which the reader does not take as a line "
                            "end: the text after it is part of this line, and only the first "
                            "four fields of a line count"});
  }
}

void addNulNotes(const ShopReading& shop, std::vector<Note>& notes) {
  const std::vector<LinePiece>& pieces = shop.text.pieces();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const LinePiece& piece = pieces[i];
    // Only the first NUL counts: the reader stops there, so later ones are already among the lost
    // bytes.
    std::size_t nul = piece.text.find('\0');
    if (nul == std::string::npos) continue;
    std::string_view rest = std::string_view(piece.text).substr(nul + 1);
    // Blanks or further NULs after the NUL would give no field anyway, so nothing is lost and no
    // note is made.
    if (!hasFieldByte(rest)) continue;
    // The pieces before this one in its line are full, so each adds kMaxPieceBytes. With the NUL
    // at index 4 of piece 2, the byte is kMaxPieceBytes + 5, counted from 1.
    std::size_t byteOfLine = (piece.number - 1) * kMaxPieceBytes + nul + 1;
    // The LF is not counted as lost: for "ab\0cd\n" the rest is 3 bytes and the note says 2.
    std::size_t lost = rest.size() - (piece.endsLine ? 1 : 0);
    notes.push_back({i, shop.text.placeOf(i) + ": a NUL byte (0x00) at byte " +
                            std::to_string(byteOfLine) +
                            " of the line ends the text the reader sees: the " +
                            plural(lost, "byte", "bytes") + " after it are not read"});
  }
}

void addCtrlZNote(const ShopReading& shop, std::vector<Note>& notes) {
  std::span<const std::uint8_t> bytes = shop.bytes;
  auto stop = std::find(bytes.begin(), bytes.end(), kCtrlZ);
  // The test for the end must stay first, as stop + 1 is valid only when a Ctrl-Z was found. One
  // with only blanks, NULs or more Ctrl-Z bytes after it is a plain end mark and gets no note.
  if (stop == bytes.end() || std::none_of(stop + 1, bytes.end(), isFieldByte)) return;
  auto lineFeeds = [](auto from, auto to) {
    return static_cast<std::size_t>(std::count(from, to, std::uint8_t{'\n'}));
  };
  std::size_t line = 1 + lineFeeds(bytes.begin(), stop);
  // Searches back from the Ctrl-Z for the LF before it. base() then points just past that LF, or
  // at the file's first byte when there is none. In "ab\ncd" and a Ctrl-Z, lineStart is index 3
  // and stop is 5, so the note says byte 3.
  auto lineStart = std::find(std::make_reverse_iterator(stop), bytes.rend(), '\n').base();
  std::size_t lastLine = line + lineFeeds(stop, bytes.end()) - (bytes.back() == '\n' ? 1 : 0);
  auto left = static_cast<std::size_t>(bytes.end() - stop);
  // The index is one past the last piece, so this note belongs to none of them.
  notes.push_back({shop.text.pieces().size(),
                   "line " + std::to_string(line) + ": a Ctrl-Z byte (0x1A) at byte " +
                       std::to_string(stop - lineStart + 1) +
                       " of the line ends the file for the reader: the " +
                       plural(left, "byte", "bytes") + " from it on, to line " +
                       std::to_string(lastLine) + ", are never read; remove it"});
}

// The run of field bytes at the end of `text`, and at its start.
std::string_view lastField(std::string_view text) {
  // Stays at the end when the text ends with a delimiter, which makes the result empty.
  std::size_t start = text.size();
  while (start > 0 && isFieldByte(static_cast<std::uint8_t>(text[start - 1]))) --start;
  return text.substr(start);
}
std::string_view firstField(std::string_view text) {
  std::size_t end = 0;
  while (end < text.size() && isFieldByte(static_cast<std::uint8_t>(text[end]))) ++end;
  return text.substr(0, end);
}

void addCutNotes(const ShopReading& shop, std::vector<Note>& notes) {
  const std::vector<LinePiece>& pieces = shop.text.pieces();
  // Starts at 1 because each step looks at the piece before; piece 0 begins a line and can never
  // be the rest of a cut one.
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const LinePiece& piece = pieces[i];
    const LinePiece& before = pieces[i - 1];
    std::vector<std::string> fields = tokensOf(piece.text);
    // A blank piece changes nothing; lone CRs have a note of their own.
    if (piece.number == 1 || fields.empty() || hiddenLineEnds(before.text) > 0 ||
        hiddenLineEnds(piece.text) > 0) {
      continue;
    }
    std::string k = std::to_string(piece.number);
    std::string kBefore = std::to_string(before.number);
    std::string text =
        shop.text.placeOf(i) + ": line " + std::to_string(piece.line) + " is " +
        std::to_string(shop.text.lineLength(i)) + " bytes long, and the reader takes at most " +
        std::to_string(kMaxPieceBytes) + " bytes at a time: it cuts the line after byte " +
        std::to_string((piece.number - 1) * kMaxPieceBytes);
    std::string_view tail = lastField(before.text);
    std::string_view head = firstField(piece.text);
    // The cut went through a field only if field bytes touch it on both sides: "den" and "im" are
    // shown as "denim". A NUL in the piece before means the reader never saw its tail, so there is
    // no field to show.
    if (before.text.find('\0') == std::string::npos && !tail.empty() && !head.empty()) {
      text += ", inside the field " + quoted(std::string(tail) + std::string(head)) + ": piece " +
              kBefore + " ends with " + quoted(tail) + ", piece " + k + " begins with " +
              quoted(head);
    }
    text += "; piece " + k + " is read as a line of its own, its first field " + quoted(fields[0]);
    // Being read as a line, the rest of a cut line can act as the section's end line.
    if (shop.log.clothesEndPiece == i) text += ", which ends the clothes section";
    notes.push_back({i, text});
  }
}

}  // namespace

// Needs the pieces to be in place already, and appends to `notes` without clearing it. UTF-16 text
// gets one note in place of the four groups, since its NULs would otherwise set off a note on
// nearly every line.
void addTextNotes(const ShopReading& shop, std::vector<Note>& notes) {
  if (shop.bytes.empty()) return;
  if (isUtf16(shop.bytes)) {
    notes.push_back(
        {0,
         "line 1: the file is UTF-16 text, two bytes to a character (as a shell redirect "
         "writes it on Windows): the reader reads single bytes and stops each line at its first "
         "NUL byte, so it sees almost nothing of it; save the file as ANSI (single-byte) text"});
  } else {
    addByteOrderMarkNote(shop, notes);
    addLineEndNotes(shop, notes);
    addNulNotes(shop, notes);
    addCutNotes(shop, notes);
  }
  // Runs for UTF-16 too, because it looks at raw bytes. It comes last, as its note stands after
  // all pieces.
  addCtrlZNote(shop, notes);
}

}  // namespace wardrift
