// One line piece of a shop file as the tool sees it: where it stands, its
// fields, the section it lies in, and what the plug-in's reader did with it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/load_catalogue.h"
#include "tools/common/finding.h"

namespace wardrift {

// Where a piece lies, as the reader went through the file.
enum class Section : std::uint8_t { kBeforePrices, kPrices, kClothes, kAfterEnd };

struct TakenEntry {
  std::uint32_t slot;
  std::string_view item;
  std::string_view part;
};

struct NotTakenEntry {
  EntryRejection why;
  std::string_view item;  // the line's first field
  std::int32_t slot;      // read from the fourth field; 0 when there is none
};

// The first four fields of a piece, those there are, as the reader's
// tokenizer gives them: the only ones the reader looks at.
struct Fields {
  std::array<std::string_view, 4> first{};
  std::size_t count = 0;  // 0 to 4: no more are counted

  std::size_t size() const { return count; }
  bool empty() const { return count == 0; }
  std::string_view operator[](std::size_t i) const { return first[i]; }
};

// A place in the shop file that a note or a line of the report names.
struct LinePlace {
  std::uint32_t line;
  std::uint32_t piece = 0;  // of a cut line; 0: the line as a whole
  bool endOfFile = false;   // the end of the file, after `line`
};

// "line 5", "line 5, piece 2", "end of file (line 9)": a place in a sentence.
std::string placeName(const LinePlace& place);

// "FILE:5:", or for a piece of a cut line "FILE:5:512:" with the column of
// its first byte: a place at the start of a line, in the form compilers and
// linters use, which editors and CI annotations follow.
std::string placePrefix(std::string_view file, const LinePlace& place);

// The place as a finding has it: the line, and for a piece of a cut line the
// column of its first byte.
Place findingPlace(std::string_view file, const LinePlace& place);

// A piece as places in the file, not copies: its text is a view of the
// shop's bytes, and its fields are found again when asked for.
struct PieceRow {
  PieceRow() : read(false), beginsClothes(false), endsClothes(false) {}

  // Its bytes in the file, its line end (LF, or CR LF) left out; NUL bytes kept.
  std::string_view text() const { return {start, length}; }
  Fields fields() const;
  std::optional<TakenEntry> taken() const;
  std::optional<NotTakenEntry> notTaken() const;
  LinePlace place() const { return {line, lineIsCut ? number : 0}; }
  bool isComment() const;

  // The members in an order that packs them: a file holds many rows.
  const char* start = nullptr;  // of its text, in the shop's bytes
  std::uint32_t line = 1;       // from 1
  std::uint32_t number = 1;     // 1 for the first piece of its line
  std::uint32_t lineBytes = 0;  // of its whole line, its line end not counted
  std::int32_t slot = 0;        // for an entry
  std::uint16_t length = 0;     // of its text: at most a piece's 511 bytes
  bool endsLine = false;        // the line's end follows it
  bool lineIsCut = false;       // its line was cut into more than one piece
  Section section = Section::kBeforePrices;
  // What the reader told its observer about the piece. A piece past the end
  // line was never given to it.
  enum class Entry : std::uint8_t { kNone, kTaken, kNotTaken } entry = Entry::kNone;
  bool read : 1;
  bool beginsClothes : 1;
  bool endsClothes : 1;
  std::uint8_t why = 0;  // an EntryRejection, for kNotTaken

  EntryRejection rejection() const { return static_cast<EntryRejection>(why); }
};

// The first four fields of a piece's text as the reader's tokenizer gives
// them: up to its first NUL byte, separated by " \t,\r\n".
Fields fieldsOf(std::string_view pieceText);

}  // namespace wardrift
