#include "tools/catalogue/arguments.h"

#include <algorithm>
#include <charconv>

#include "tools/catalogue/input_error.h"
#include "tools/catalogue/input_limits.h"
#include "tools/catalogue/shuffled_slots.h"
#include "tools/common/codes.h"
#include "tools/common/command_line.h"
#include "tools/common/message.h"

namespace wardrift {
namespace {

constexpr std::string_view kUsage =
    "usage: wardrift-catalogue [--items TABLE] [--item-count N] [--json]\n"
    "         [--check [--ignore CODE[,CODE...]] | --why NAME | --picks |\n"
    "          --draw N --seed S] FILE...\n"
    "Reads FILE as the plug-in reads the host's shop file and tells what it makes\n"
    "of it; several FILEs each in turn (--picks and --draw take one). A game's\n"
    "folder or its data folder stands for its shop file; with no argument at all,\n"
    "the shop file beside the program (or in the game's folder it stands in).\n"
    "  (no form)       a report: where the clothes section begins and ends, notes\n"
    "                  on what the reader did where something else was most likely\n"
    "                  meant, each entry line taken or not taken and why, the\n"
    "                  chance of every outcome of the eight shuffled slots, and a\n"
    "                  summary\n"
    "  --check         only the notes and the entry lines not taken, one a line as\n"
    "                  FILE:LINE: warning CODE: ...; exit status 1 when there is\n"
    "                  any, 0 (and no output) for a clean file\n"
    "  --ignore CODES  with --check: the notes of these codes (W213,W222) accepted\n"
    "  --why NAME      every line naming NAME as item or part, what became of it,\n"
    "                  and NAME's chance per re-dress\n"
    "  --json          the report, --check or --why as one JSON object\n"
    "  --picks         the catalogue alone, one pick a line: slot<TAB>item<TAB>part\n"
    "  --draw N        N outfits, one a line: item/part for slots\n"
    "                  {slots}, '-' for no pick\n"
    "  --seed S        seed of the draw's MT19937, 0 to 4294967295 (for --draw)\n"
    "  --items TABLE   the host's item table, one position a line: NAME FLAG or\n"
    "                  NAME,FLAG (FLAG 0: not flagged, any other integer: flagged;\n"
    "                  blank and # lines take no position); without it every item\n"
    "                  counts as flagged\n"
    "  --item-count N  the table's itemCount, 0 to 4294967295 (default: TABLE's\n"
    "                  positions)\n"
    "  --help          this text\n"
    "  --version       the tool's version\n"
    "Exit status: 0 done; 1 the output could not be written (with --check: the\n"
    "file has notes or entry lines not taken); 2 a bad argument, or a FILE or\n"
    "TABLE that cannot be read or used (past {limit} MB, no shop file); with --check\n"
    "also an output that could not be written.\n";

[[noreturn]] void badArgument(std::string_view id, std::vector<MessageArg> args = {}) {
  throw InputError(code::kCatalogueBadArgument, {id, std::move(args)});
}

// The table's own view of `text` when it is a code of the table.
std::optional<std::string_view> knownCode(std::string_view text) {
  for (const CodeEntry& entry : allCodes()) {
    if (entry.code == text) return entry.code;
  }
  return std::nullopt;
}

// Collects the options one argument at a time; the checks that need all of
// them come in finish().
class ArgumentReader {
 public:
  // Keeps a reference, so the list must outlive the reader. The fields are not reset between
  // reads; one reader serves one command line.
  explicit ArgumentReader(const std::vector<std::string>& args) : args_(args) {}

  ToolOptions read() {
    for (const std::string& arg : args_) {
      if (asksForHelp(arg) || arg == "--version") {
        ToolOptions only;
        only.form = arg == "--version" ? ToolForm::kVersion : ToolForm::kHelp;
        return only;
      }
    }
    for (next_ = 0; next_ < args_.size();) readOne(args_[next_++]);
    return finish();
  }

 private:
  void readOne(const std::string& arg) {
    if (arg == "--picks" || arg == "--check") {
      once(given(arg), arg);
      forms_.push_back(arg);
    } else if (arg == "--why") {
      once(given(arg), arg);
      options_.whyName = takeValue(arg);
      forms_.push_back(arg);
    } else if (arg == "--json") {
      once(options_.json, arg);
      options_.json = true;
    } else if (arg == "--ignore") {
      once(ignore_, arg);
      ignore_ = true;
      readCodes(takeValue(arg));
    } else if (arg == "--items") {
      once(options_.itemTable.has_value(), arg);
      options_.itemTable = takeValue(arg);
    } else if (arg == "--item-count") {
      once(options_.itemCount.has_value(), arg);
      options_.itemCount = takeNumber(arg);
    } else if (arg == "--draw") {
      once(drawCount_.has_value(), arg);
      drawCount_ = takeNumber(arg);
      forms_.push_back(arg);
    } else if (arg == "--seed") {
      once(seed_.has_value(), arg);
      seed_ = takeNumber(arg);
    } else if (arg.size() > 1 && arg[0] == '-') {
      badArgument("arg.unknown_option", {{"option", arg}});
    } else {
      options_.files.push_back(arg);
    }
  }

  bool given(const std::string& form) const {
    return std::find(forms_.begin(), forms_.end(), form) != forms_.end();
  }

  static void once(bool alreadyGiven, const std::string& arg) {
    if (alreadyGiven) badArgument("arg.given_twice", {{"option", arg}});
  }

  std::string takeValue(const std::string& arg) {
    if (next_ == args_.size()) badArgument("arg.needs_value", {{"option", arg}});
    return args_[next_++];
  }

  std::uint32_t takeNumber(const std::string& arg) {
    std::string text = takeValue(arg);
    std::optional<std::uint32_t> value = parseUnsigned32(text);
    if (!value) badArgument("arg.not_a_number", {{"option", arg}, {"value", text}});
    return *value;
  }

  // "W213,W222": each a code of the table.
  void readCodes(std::string_view list) {
    for (std::size_t start = 0; start <= list.size();) {
      std::size_t end = std::min(list.find(',', start), list.size());
      std::string_view text = list.substr(start, end - start);
      std::optional<std::string_view> code = knownCode(text);
      if (!code) badArgument("arg.unknown_code", {{"code", std::string(text)}});
      options_.ignored.push_back(*code);
      start = end + 1;
    }
  }

  ToolOptions finish() {
    if (forms_.size() > 1) {
      badArgument("arg.exclude_each_other", {{"first", forms_[0]}, {"second", forms_[1]}});
    }
    if (drawCount_ && !seed_) badArgument("arg.draw_needs_seed");
    if (seed_ && !drawCount_) badArgument("arg.seed_for_draw_only");
    if (options_.itemCount && !options_.itemTable) badArgument("arg.item_count_needs_items");
    if (ignore_ && !given("--check")) badArgument("arg.ignore_for_check_only");
    if (options_.json && (given("--picks") || drawCount_)) badArgument("arg.json_not_for_form");
    if (options_.files.empty() && !args_.empty()) badArgument("arg.no_file");
    if (options_.files.size() > 1 && (given("--picks") || drawCount_)) {
      badArgument("arg.one_file_for_scripts", {{"option", given("--picks") ? "--picks" : "--draw"},
                                               {"count", std::to_string(options_.files.size())}});
    }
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
  ToolOptions options_;
  std::vector<std::string> forms_;  // of --check, --why, --picks, --draw, in the order given
  std::optional<std::uint32_t> drawCount_;
  std::optional<std::uint32_t> seed_;
  bool ignore_ = false;
};

}  // namespace

std::optional<std::uint32_t> parseUnsigned32(std::string_view text) {
  // For an unsigned type from_chars takes neither sign nor spaces.
  std::uint32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

ToolOptions parseArguments(const std::vector<std::string>& args) {
  return ArgumentReader(args).read();
}

std::string usageText() {
  return fillIn(kUsage,
                std::vector<MessageArg>{{"slots", shuffledSlotList(" ", " ")},
                                        {"limit", std::to_string(kLargestInputBytes >> 20)}});
}

}  // namespace wardrift
