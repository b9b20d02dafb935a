/*
 * Turns the command line into ToolOptions or an ArgumentError carrying one message. A first scan
 * lets help and version win over everything else; otherwise the arguments are used up from left to
 * right until one sets an error, and finish() then checks the combinations and picks the form. The
 * reading methods share the cursor next_, which takeValue moves past an option's value, and
 * error_, where any text ends the loop.
 */
#include "tools/catalogue/arguments.h"

#include <algorithm>

namespace wardrift {

// This text and the chain of comparisons in readOne are separate lists, so a new option has to be
// added to both.
const char* const kUsage =
    "usage: wardrift-catalogue [--items TABLE] [--item-count N]\n"
    "                          [--check | --why NAME | --picks | --draw N --seed S] FILE\n"
    "Reads FILE as the plug-in reads the host's shop file and tells what it makes of it.\n"
    "  (no form)       a report: where the clothes section begins and ends, notes on what\n"
    "                  the reader did where something else was most likely meant, each\n"
    "                  entry line taken or not taken and why, and the chance of every\n"
    "                  outcome of the eight shuffled slots\n"
    "  --check         only the notes and the entry lines not taken, one a line as\n"
    "                  FILE:LINE: ...; exit status 1 when there is any, 0 (and no\n"
    "                  output) for a clean file\n"
    "  --why NAME      every line naming NAME as item or part, what became of it, and\n"
    "                  NAME's chance per re-dress\n"
    "  --picks         the catalogue alone, one pick a line: slot<TAB>item<TAB>part\n"
    "  --draw N        N outfits, one a line: item/part for slots 0 2 3 13 14 15 16 17,\n"
    "                  '-' for no pick\n"
    "  --seed S        seed of the draw's MT19937, 0 to 4294967295 (needed by --draw)\n"
    "  --items TABLE   the host's item table, one position a line: NAME FLAG or\n"
    "                  NAME,FLAG (FLAG 0: not flagged, any other integer: flagged;\n"
    "                  blank and # lines take no position); without it every item\n"
    "                  counts as flagged\n"
    "  --item-count N  the table's itemCount, 0 to 4294967295 (default: TABLE's positions)\n"
    "  --help          this text\n"
    "  --version       the tool's version\n"
    "Exit status: 0 done; 1 the output could not be written (with --check: the file has\n"
    "notes or entry lines not taken); 2 a bad argument, or a FILE or TABLE that cannot be\n"
    "read (with --check also an output that could not be written).\n";

// Takes decimal digits alone: a sign, a space or an empty text gives nullopt, while leading zeros
// are accepted.
std::optional<std::uint32_t> parseUnsigned32(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    // Checked after each digit, so value stays below 2^32 before the next multiplication and the
    // 64-bit sum cannot overflow. For "4294967296" nine digits give 429496729, and the tenth makes
    // 4294967296, one too many.
    if (value > 0xFFFFFFFFu) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

namespace {

// Collects the options one argument at a time; the checks that need all of
// them come in finish().
class ArgumentReader {
 public:
  // Keeps a reference, so the list must outlive the reader. The fields are not reset between
  // reads; one reader serves one command line.
  explicit ArgumentReader(const std::vector<std::string>& args) : args_(args) {}

  ParsedArguments<ToolOptions> read() {
    // Looks at every argument, option values included, before any is judged: `--bogus --version`
    // gives the version and no error, and so does `--why --version`.
    for (const std::string& arg : args_) {
      if (asksForHelp(arg) || arg == "--version") {
        ToolOptions only;
        only.form = arg == "--version" ? ToolForm::kVersion : ToolForm::kHelp;
        return only;
      }
    }
    // next_ already points past the option when readOne runs. For `--seed 5 f`, readOne gets
    // "--seed" with next_ at 1, takeValue returns "5" and moves it to 2, and the next round reads
    // "f".
    for (next_ = 0; next_ < args_.size() && error_.empty();) readOne(args_[next_++]);
    if (!error_.empty()) return ArgumentError{error_};
    return finish();
  }

 private:
  void readOne(const std::string& arg) {
    if (arg == "--picks" || arg == "--check") {
      if (once(given(arg), arg)) forms_.push_back(arg);
    } else if (arg == "--why") {
      if (!once(given(arg), arg)) return;
      if (auto value = takeValue(arg)) {
        forms_.push_back(arg);
        options_.whyName = *value;
      }
    } else if (arg == "--items") {
      if (!once(options_.itemTable.has_value(), arg)) return;
      if (auto value = takeValue(arg)) options_.itemTable = *value;
    } else if (arg == "--item-count") {
      if (once(options_.itemCount.has_value(), arg)) options_.itemCount = takeNumber(arg);
    } else if (arg == "--draw") {
      if (!once(drawCount_.has_value(), arg)) return;
      drawCount_ = takeNumber(arg);
      // Added even when takeNumber failed; error_ is then set, and read() returns before finish()
      // looks at the list.
      forms_.push_back(arg);
    } else if (arg == "--seed") {
      if (once(seed_.has_value(), arg)) seed_ = takeNumber(arg);
    } else if (arg.size() > 1 && arg[0] == '-') {
      error_ = "unknown option " + arg;
    } else if (options_.file.empty()) {
      options_.file = arg;
    } else {
      error_ = "more than one FILE: " + options_.file + " and " + arg;
    }
  }

  bool given(const std::string& form) const {
    return std::find(forms_.begin(), forms_.end(), form) != forms_.end();
  }

  // Callers ask this before they take a value, so a second `--seed` at the end of the line is
  // reported as given twice and not as lacking its value.
  bool once(bool alreadyGiven, const std::string& arg) {
    if (alreadyGiven) error_ = arg + " given twice";
    return !alreadyGiven;
  }

  // Takes the next argument whatever it looks like: `--why --picks` asks about the name "--picks"
  // and does not select the picks form.
  std::optional<std::string> takeValue(const std::string& arg) {
    if (next_ == args_.size()) {
      error_ = arg + " needs a value";
      return std::nullopt;
    }
    return args_[next_++];
  }

  // Each empty result leaves a message in error_, so by the time finish() runs, an empty number
  // means that the option was not given.
  std::optional<std::uint32_t> takeNumber(const std::string& arg) {
    std::optional<std::string> text = takeValue(arg);
    if (!text) return std::nullopt;
    std::optional<std::uint32_t> value = parseUnsigned32(*text);
    if (!value) error_ = arg + ": '" + *text + "' is not a number from 0 to 4294967295";
    return value;
  }

  ParsedArguments<ToolOptions> finish() {
    // forms_ keeps the order of the command line, so `--picks --check` is reported in that order;
    // of three forms the first two are named.
    if (forms_.size() > 1) {
      return ArgumentError{forms_[0] + " and " + forms_[1] + " exclude each other"};
    }
    // These tests ask whether an option was given, not what its number is: `--draw 0` still needs
    // a seed, and `--seed 0` is one.
    if (drawCount_ && !seed_) return ArgumentError{"--draw needs --seed S"};
    if (seed_ && !drawCount_) return ArgumentError{"--seed is for --draw only"};
    if (options_.itemCount && !options_.itemTable) {
      return ArgumentError{"--item-count needs --items TABLE"};
    }
    if (options_.file.empty()) return ArgumentError{"no FILE given"};
    // At most one form is left after the check above, so the order of these tests does not matter.
    // With none, the form stays as ToolOptions sets it.
    if (given("--picks")) options_.form = ToolForm::kPicks;
    if (given("--check")) options_.form = ToolForm::kCheck;
    if (given("--why")) options_.form = ToolForm::kWhy;
    if (drawCount_) {
      options_.form = ToolForm::kDraw;
      options_.drawCount = *drawCount_;
      options_.seed = *seed_;
    }
    return options_;
  }

  const std::vector<std::string>& args_;
  std::size_t next_ = 0;
  std::string error_;
  ToolOptions options_;
  std::vector<std::string> forms_;  // of --check, --why, --picks, --draw, in the order given
  std::optional<std::uint32_t> drawCount_;
  std::optional<std::uint32_t> seed_;
};

}  // namespace

ParsedArguments<ToolOptions> parseArguments(const std::vector<std::string>& args) {
  return ArgumentReader(args).read();
}

}  // namespace wardrift
