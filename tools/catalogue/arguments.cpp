#include "tools/catalogue/arguments.h"

namespace wardrift {

const char* const kUsage =
    "usage: wardrift-catalogue [--items TABLE] [--item-count N] [--picks | --draw N --seed S] "
    "FILE\n"
    "Reads FILE as the plug-in reads the host's shop file and tells what it makes of it.\n"
    "  (no form)       a report: where the clothes section begins and ends, each entry\n"
    "                  line taken or not taken and why, and the chance of every outcome\n"
    "                  of the eight shuffled slots\n"
    "  --picks         the catalogue alone, one pick a line: slot<TAB>item<TAB>part\n"
    "  --draw N        N outfits, one a line: item/part for slots 0 2 3 13 14 15 16 17,\n"
    "                  '-' for no pick\n"
    "  --seed S        seed of the draw's MT19937, 0 to 4294967295 (needed by --draw)\n"
    "  --items TABLE   the host's item table, one position a line: NAME FLAG (FLAG 0:\n"
    "                  not flagged, any other integer: flagged); without it every item\n"
    "                  counts as flagged\n"
    "  --item-count N  the table's itemCount, 0 to 4294967295 (default: TABLE's lines)\n"
    "  --help          this text\n"
    "Exit status: 0 done; 1 the output could not be written; 2 a bad argument, or a\n"
    "FILE or TABLE that cannot be read.\n";

std::optional<std::uint32_t> parseUnsigned32(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > 0xFFFFFFFFu) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

namespace {

// Collects the options one argument at a time; the checks that need all of
// them come in finish().
class ArgumentReader {
 public:
  explicit ArgumentReader(const std::vector<std::string>& args) : args_(args) {}

  std::variant<ToolOptions, ArgumentError> read() {
    for (const std::string& arg : args_) {
      if (arg == "--help" || arg == "-h") {
        ToolOptions help;
        help.form = ToolForm::kHelp;
        return help;
      }
    }
    for (next_ = 0; next_ < args_.size() && error_.empty();) readOne(args_[next_++]);
    if (!error_.empty()) return ArgumentError{error_};
    return finish();
  }

 private:
  void readOne(const std::string& arg) {
    if (arg == "--picks") {
      if (once(picks_, arg)) picks_ = true;
    } else if (arg == "--items") {
      if (!once(options_.itemTable.has_value(), arg)) return;
      if (auto value = takeValue(arg)) options_.itemTable = *value;
    } else if (arg == "--item-count") {
      if (once(options_.itemCount.has_value(), arg)) options_.itemCount = takeNumber(arg);
    } else if (arg == "--draw") {
      if (once(drawCount_.has_value(), arg)) drawCount_ = takeNumber(arg);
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

  bool once(bool alreadyGiven, const std::string& arg) {
    if (alreadyGiven) error_ = arg + " given twice";
    return !alreadyGiven;
  }

  std::optional<std::string> takeValue(const std::string& arg) {
    if (next_ == args_.size()) {
      error_ = arg + " needs a value";
      return std::nullopt;
    }
    return args_[next_++];
  }

  std::optional<std::uint32_t> takeNumber(const std::string& arg) {
    std::optional<std::string> text = takeValue(arg);
    if (!text) return std::nullopt;
    std::optional<std::uint32_t> value = parseUnsigned32(*text);
    if (!value) error_ = arg + ": '" + *text + "' is not a number from 0 to 4294967295";
    return value;
  }

  std::variant<ToolOptions, ArgumentError> finish() {
    if (picks_ && drawCount_) return ArgumentError{"--picks and --draw exclude each other"};
    if (drawCount_ && !seed_) return ArgumentError{"--draw needs --seed S"};
    if (seed_ && !drawCount_) return ArgumentError{"--seed is for --draw only"};
    if (options_.itemCount && !options_.itemTable) {
      return ArgumentError{"--item-count needs --items TABLE"};
    }
    if (options_.file.empty()) return ArgumentError{"no FILE given"};
    if (picks_) options_.form = ToolForm::kPicks;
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
  bool picks_ = false;
  std::optional<std::uint32_t> drawCount_;
  std::optional<std::uint32_t> seed_;
};

}  // namespace

std::variant<ToolOptions, ArgumentError> parseArguments(const std::vector<std::string>& args) {
  return ArgumentReader(args).read();
}

}  // namespace wardrift
