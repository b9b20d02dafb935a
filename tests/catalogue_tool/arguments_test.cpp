/*
 * Feeds argument lists to parseArguments and checks either the ToolOptions it returns or the
 * InputError it throws. Two tables drive this: a row of GoodArguments is compared as a whole
 * options value, while a row of BadArguments must end in an error with the row's message. Two
 * plain tests follow, one for the code list of --ignore and one for parseUnsigned32 on its own. A
 * new option usually needs a row in both tables, one for its reading and one for its misuse.
 */
#include "tools/catalogue/arguments.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/catalogue/input_error.h"
#include "tools/common/codes.h"

namespace wardrift {
namespace {

// One command line and the options it must give. Rows are filled by position, so a new or moved
// field changes the meaning of every row below.
struct GoodArguments {
  const char* name;
  std::vector<std::string> args;
  ToolForm form;
  std::vector<std::string> files;
  // Empty, written {} in the rows, means that the option was not given. That differs from a given
  // value of 0, which itemCount could hold as well.
  std::optional<std::string> itemTable;
  std::optional<std::uint32_t> itemCount;
  std::uint32_t drawCount;
  std::uint32_t seed;
};

// Named in test listings by its case name.
void PrintTo(const GoodArguments& c, std::ostream* os) {
  *os << c.name;
}

// The struct is the test parameter itself, so googletest finds PrintTo for it by its namespace and
// lists the case by name instead of by raw bytes.
class ArgumentsThatWork : public testing::TestWithParam<GoodArguments> {};

TEST_P(ArgumentsThatWork, AreReadIntoTheirOptions) {
  const GoodArguments& c = GetParam();
  // Starts from the defaults, and the lines below set just the fields a row has. The comparison
  // covers what ToolOptions compares, so options such as json and ignored are expected to keep
  // their default values in these cases.
  ToolOptions expected;
  expected.form = c.form;
  expected.files = c.files;
  expected.itemTable = c.itemTable;
  expected.itemCount = c.itemCount;
  expected.drawCount = c.drawCount;
  expected.seed = c.seed;
  try {
    EXPECT_EQ(parseArguments(c.args), expected);
  } catch (const InputError& error) {
    // Reports the parser's own message, which says more than an unexpected exception would.
    ADD_FAILURE() << error.what();
  }
}

// Rows that pin a choice: "007" is decimal 7, so leading zeros do not make it octal or wrong.
// 4294967295 is 2^32 - 1, the largest value the 32-bit fields hold. Options may stand before,
// after or between the files, and the files keep their order. With --help present the unknown
// --bogus raises no error, and an empty command line is accepted with no files.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArgumentsThatWork,
    testing::Values(
        GoodArguments{
            "FileAloneIsTheReport", {"shop.dat"}, ToolForm::kReport, {"shop.dat"}, {}, {}, 0, 0},
        GoodArguments{"ItemsAndCountBeforeOrAfterTheFile",
                      {"shop.dat", "--item-count", "007", "--items", "t.txt"},
                      ToolForm::kReport,
                      {"shop.dat"},
                      "t.txt",
                      7,
                      0,
                      0},
        GoodArguments{
            "Picks", {"--picks", "shop.dat"}, ToolForm::kPicks, {"shop.dat"}, {}, {}, 0, 0},
        GoodArguments{"DrawWithLargestNumbers",
                      {"--draw", "4294967295", "--seed", "4294967295", "s"},
                      ToolForm::kDraw,
                      {"s"},
                      {},
                      {},
                      4294967295u,
                      4294967295u},
        GoodArguments{"DrawOfNoneAndSeedZero",
                      {"--seed", "0", "--draw", "0", "s"},
                      ToolForm::kDraw,
                      {"s"},
                      {},
                      {},
                      0,
                      0},
        GoodArguments{"ASingleDashIsAFileName", {"-"}, ToolForm::kReport, {"-"}, {}, {}, 0, 0},
        GoodArguments{"SeveralFilesEachInTurn",
                      {"a.dat", "--check", "b.dat"},
                      ToolForm::kCheck,
                      {"a.dat", "b.dat"},
                      {},
                      {},
                      0,
                      0},
        GoodArguments{"NothingAtAllIsTheReportOnTheFileBesideTheProgram",
                      {},
                      ToolForm::kReport,
                      {},
                      {},
                      {},
                      0,
                      0},
        GoodArguments{
            "HelpWinsOverAnythingElse", {"--bogus", "--help"}, ToolForm::kHelp, {}, {}, {}, 0, 0}),
    [](const testing::TestParamInfo<GoodArguments>& param) { return param.param.name; });

// A command line that must be refused. The message is kept without the ending " (see --help)",
// which the test adds to each row.
struct BadArguments {
  const char* name;
  std::vector<std::string> args;
  const char* message;
};

// Named in test listings by its case name.
void PrintTo(const BadArguments& c, std::ostream* os) {
  *os << c.name;
}

class ArgumentsThatFail : public testing::TestWithParam<BadArguments> {};

TEST_P(ArgumentsThatFail, GiveOneMessageSayingWhatIsWrong) {
  const BadArguments& c = GetParam();
  try {
    parseArguments(c.args);
    // Reached when the parse returns normally; without this line a command line wrongly accepted
    // would pass the test.
    ADD_FAILURE() << "no error";
  } catch (const InputError& error) {
    EXPECT_EQ(error.finding().code, code::kCatalogueBadArgument);
    // The std::string on the right makes this a comparison of the text; two char pointers would be
    // compared by address.
    EXPECT_EQ(error.what(), std::string(c.message) + " (see --help)");
  }
}

// The messages are compared in full, so changing a wording in the parser means changing it here
// too. The rows cover missing and surplus files, unknown, repeated and valueless options, options
// that need or exclude one another, and numbers out of range: 4294967296 is 2^32, one more than
// fits. In NegativeDraw the "-1" after --draw is read as its value, not as an option, so the
// message is about the number.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArgumentsThatFail,
    testing::Values(
        BadArguments{"OnlyAForm", {"--picks"}, "no FILE given"},
        BadArguments{
            "PicksOfTwoFiles", {"--picks", "a", "b"}, "--picks takes one FILE, and 2 were given"},
        BadArguments{"UnknownOption", {"--pick", "a"}, "unknown option --pick"},
        BadArguments{"OptionWithoutValue", {"a", "--items"}, "--items needs a value"},
        BadArguments{"OptionTwice", {"--picks", "--picks", "a"}, "--picks given twice"},
        BadArguments{"DrawWithoutSeed", {"--draw", "1", "a"}, "--draw needs --seed S"},
        BadArguments{"SeedWithoutDraw", {"--seed", "1", "a"}, "--seed is for --draw only"},
        BadArguments{"PicksAndDraw",
                     {"--picks", "--draw", "1", "--seed", "1", "a"},
                     "--picks and --draw exclude each other"},
        BadArguments{"ItemCountWithoutItems",
                     {"--item-count", "3", "a"},
                     "--item-count needs --items TABLE"},
        BadArguments{"NegativeDraw",
                     {"--draw", "-1", "--seed", "1", "a"},
                     "--draw: '-1' is not a number from 0 to 4294967295"},
        BadArguments{"SeedBeyond32Bits",
                     {"--draw", "1", "--seed", "4294967296", "a"},
                     "--seed: '4294967296' is not a number from 0 to 4294967295"},
        BadArguments{"ItemCountBeyond32Bits",
                     {"--items", "t", "--item-count", "99999999999", "a"},
                     "--item-count: '99999999999' is not a number from 0 to 4294967295"},
        BadArguments{
            "IgnoreWithoutCheck", {"--ignore", "W213", "a"}, "--ignore is for --check only"},
        BadArguments{"JsonForPicks",
                     {"--json", "--picks", "a"},
                     "--json is for the report, --check and --why only"}),
    [](const testing::TestParamInfo<BadArguments>& param) { return param.param.name; });

TEST(Arguments, IgnoreTakesKnownCodesAndNamesAnUnknownOne) {
  ToolOptions options = parseArguments({"--check", "--ignore", "W213,W222", "--json", "a"});
  EXPECT_EQ(options.form, ToolForm::kCheck);
  EXPECT_TRUE(options.json);
  // ignored holds string_views, and the argument strings are temporaries that are gone after the
  // call above. The views must therefore refer to text that outlives the call, such as a constant
  // table of codes.
  EXPECT_EQ(options.ignored, (std::vector<std::string_view>{"W213", "W222"}));
  // An unknown code after a known one, an empty piece after the last comma, a code in lower case
  // and an empty list are all refused; one good code does not save the list.
  for (const char* list : {"W213,W999", "W213,", "w213", ""}) {
    try {
      parseArguments({"--check", "--ignore", list, "a"});
      ADD_FAILURE() << list;
    } catch (const InputError& error) {
      EXPECT_EQ(error.finding().code, code::kCatalogueBadArgument) << list;
      // Checks just the start of the message, so the rest of its wording may change freely.
      EXPECT_THAT(error.what(), testing::StartsWith("--ignore: '")) << list;
    }
  }
}

// A text and the number read from it; an empty value means that the text is refused.
struct NumberCase {
  const char* text;
  std::optional<std::uint32_t> value;
};

TEST(ParseUnsigned32, TakesOnlyPlainDecimalDigitsWithin32Bits) {
  // The length of the text is no limit: 0004294967295 has 13 digits and fits. 18446744073709551617
  // is 2^64 + 1, which would wrap to 1 in a 64-bit sum, so the range has to be checked while
  // digits are added and not just at the end.
  const NumberCase cases[] = {
      {"0", 0},
      {"4294967295", 4294967295u},
      {"0004294967295", 4294967295u},
      {"4294967296", {}},
      {"", {}},
      {"+1", {}},
      {"-0", {}},
      {" 1", {}},
      {"1 ", {}},
      {"0x10", {}},
      {"1e3", {}},
      {"18446744073709551617", {}},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(parseUnsigned32(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace wardrift
