// What one run of a tool gives: its exit code and everything it writes, so
// that the run itself touches no stream and the program's shell writes it
// all once.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/common/exit_codes.h"

namespace wardrift {

inline constexpr std::string_view kEnglishClosePrompt = "Press Enter to close";

enum class LineEnds {
  kText,    // the platform's: CR LF on Windows, as its editors have them; LF elsewhere
  kLfOnly,  // always LF: output for programs that split it at LF (--picks, --draw)
};

// Writes a piece of standard output; false when it could not.
using TextWriter = std::function<bool(std::string_view text)>;

struct ToolResult {
  int exitCode = kExitDone;
  std::string out;  // standard output, lines ended by '\n'
  // Output too large to hold whole (on a huge shop file): made piece by piece
  // after `out`, as the shell writes it, from what the run left it; false
  // when a write failed.
  std::function<bool(const TextWriter& write)> moreOut;
  std::string err;  // standard error, lines ended by '\n'
  LineEnds lineEnds = LineEnds::kText;
  bool forPrograms = false;  // output meant for programs: the tool never waits for Enter
  // The exit code when standard output cannot be written (--check gives 2,
  // since its 1 says that the file is not clean).
  int exitCodeIfUnwritten = kExitOutputFailed;
  // Asked in a console of the tool's own before it closes, in the language
  // of the run's text.
  std::string closePrompt = std::string(kEnglishClosePrompt);
};

// What a run may know of where it runs.
struct ToolContext {
  std::string programPath;       // the running program's own path, UTF-8
  std::size_t outputWidth = 80;  // the columns a line may fill; 80 when not a console
  // The user's languages as the system names them, most wanted first (see
  // systemLanguageTags); none in a test, which then reads English.
  std::vector<std::string> systemLanguages = {};
};

// `out` and then everything `moreOut` makes, as one text (for tests).
inline std::string allOutput(const ToolResult& result) {
  std::string text = result.out;
  if (result.moreOut) {
    result.moreOut([&text](std::string_view piece) {
      text += piece;
      return true;
    });
  }
  return text;
}

using ToolRunFn =
    std::function<ToolResult(const std::vector<std::string>& args, const ToolContext& context)>;

}  // namespace wardrift
