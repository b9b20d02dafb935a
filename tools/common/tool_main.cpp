/*
 * Wraps a tool's run so that what it throws does not leave main. The arguments are gathered inside
 * the guarded lambda, so a failed conversion ends as an error line too.
 */
#include "tools/common/tool_main.h"

#include <exception>

#include "tools/common/console_pause.h"
#include "tools/common/exit_codes.h"
#include "tools/common/one_line_error.h"
#include "tools/common/text_output.h"
#include "tools/common/utf8_file.h"

namespace wardrift {

#ifdef _WIN32
int toolMain(std::string_view tool, int argc, wchar_t** argv, const ToolRun& run,
             const ForPrograms& forPrograms) {
  return runWithLastCatch(tool, [&] {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(utf8FromPath(argv[i]));
    ToolConsole console;
    useBinaryStandardOutput();
    int code = run(args, stdout);
    // Standard output is in binary mode by now, so the prompt needs this stream for its line ends.
    LineEndStream out(stdout, kTextLineEnd);
    console.pauseIfItsOwn(forPrograms(args), out);
    return code;
  });
}
#else
// Elsewhere the arguments are taken as they are, and a terminal stays open.
int toolMain(std::string_view tool, int argc, char** argv, const ToolRun& run, const ForPrograms&) {
  return runWithLastCatch(tool, [&] {
    return run(
        argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{},
        stdout);
  });
}
#endif

int runWithLastCatch(std::string_view tool, const std::function<int()>& run) {
  std::string message;
  try {
    return run();
  } catch (const std::exception& e) {
    // Copied, since the text belongs to an exception that is gone after the handler.
    message = e.what();
  } catch (...) {
    message = "an unexpected failure";
  }
  std::fputs(oneLineError(tool, message).c_str(), stderr);
  return kExitBadInput;
}

}  // namespace wardrift
