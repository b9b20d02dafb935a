// The text form of a finding for people, as the report and --why write it.
#include "tools/catalogue/finding_lines.h"

#include <gtest/gtest.h>

#include "tools/common/codes.h"

namespace wardrift {
namespace {

// Each case builds a Finding and compares the complete text, line ends included. File names and
// field values may hold control bytes, which must come out as \x and two capital hex digits, so
// byte 1B is shown as \x1B and cannot steer a terminal.
TEST(FindingLines, GiveThePlacedLineThenWhatToDoEscapingBytesFromTheFile) {
  // A Message is a text's name with its fields; the values "5" and "0 and 2" turn up inside the
  // sentences expected below.
  const Message neverDrawn{"shop.slot_never_drawn", {{"slot", "5"}, {"slots", "0 and 2"}}};
  const Message todo{"todo.use_shuffled_slot", {{"slots", "0 and 2"}}};
  struct Case {
    const char* name;
    std::string_view code;
    Severity severity;
    const char* file;
    std::uint32_t line;
    std::uint32_t column;
    Message message;
    std::optional<Message> todo;
    // Goes before both lines; the to-do line gets two more spaces, so an indent of two puts "to
    // do:" after four.
    const char* indent;
    std::string lines;
  };
  const std::vector<Case> cases{
      {"a note with what to do", code::kShopSlotNeverDrawn, Severity::kNote, "shop.dat", 3, 0,
       neverDrawn, todo, "  ",
       "  shop.dat:3: warning W222: taken, but slot 5 is never drawn: a re-dress sets only slots "
       "0 and 2\n"
       "    to do: give the entry one of the slots 0 and 2\n"},
      {"a piece of a cut line, without a thing to do", code::kShopSlotNeverDrawn,
       Severity::kWarning, "shop.dat", 5, 512, neverDrawn, std::nullopt, "",
       "shop.dat:5:512: warning W222: taken, but slot 5 is never drawn: a re-dress sets only "
       "slots 0 and 2\n"},
      {"control bytes of the file's name and fields",
       code::kShopSlotNotPlain,
       Severity::kNote,
       "evil\x1b[2J.dat",
       4,
       0,
       {"shop.slot_not_plain", {{"field", "1\x07"}, {"slot", "1"}}},
       Message{"todo.write_plain_slot", {}},
       "",
       "evil\\x1B[2J.dat:4: warning W223: the slot field \"1\\x07\" is not a plain decimal number: "
       "the reader reads it as 1\n"
       "  to do: write the slot as a plain decimal number\n"},
      {"an error of the input",
       code::kCatalogueBadArgument,
       Severity::kProblem,
       "t.txt",
       2,
       0,
       {"table.no_flag", {}},
       std::nullopt,
       "",
       "t.txt:2: error W950: no FLAG after the name\n"},
  };
  for (const Case& c : cases) {
    Finding finding{c.code, c.severity, Place{c.file, c.line, c.column}, c.message, c.todo, {}};
    EXPECT_EQ(findingLines(finding, c.indent), c.lines) << c.name;
  }
}

}  // namespace
}  // namespace wardrift
