// One line piece of a shop file as the tool sees it: where it stands, its
// fields, the section it lies in, and what the plug-in's reader did with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/load_catalogue.h"
#include "tools/common/finding.h"

namespace wardrift {

// Where a piece lies, as the reader went through the file.
enum class Section { kBeforePrices, kPrices, kClothes, kAfterEnd };

struct TakenEntry {
  std::uint32_t slot;
  std::string item;
  std::string part;
};

struct NotTakenEntry {
  EntryRejection why;
  std::string item;   // the line's first field
  std::int32_t slot;  // read from the fourth field; 0 when there is none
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

struct PieceRow {
  std::uint32_t line = 1;           // from 1
  std::uint32_t number = 1;         // 1 for the first piece of its line
  std::string text;                 // CR LF read as LF; NUL bytes kept
  bool endsLine = false;            // its last byte is the line's LF
  bool lineIsCut = false;           // its line was cut into more than one piece
  std::size_t lineBytes = 0;        // of its whole line, the LF not counted
  std::vector<std::string> fields;  // as the reader's tokenizer gives them
  Section section = Section::kBeforePrices;

  // What the reader told its observer about the piece. A piece past the end
  // line was never given to it.
  bool read = false;
  bool beginsClothes = false;
  bool endsClothes = false;
  std::optional<TakenEntry> taken;
  std::optional<NotTakenEntry> notTaken;

  LinePlace place() const { return {line, lineIsCut ? number : 0}; }
  bool isComment() const { return !fields.empty() && fields[0][0] == '#'; }
};

// The fields of a piece as the reader's tokenizer gives them: up to its first
// NUL byte, separated by " \t,\r\n".
std::vector<std::string> tokensOf(std::string_view pieceText);

}  // namespace wardrift
