#include "tools/common/tool_main.h"

#include <algorithm>
#include <exception>
#include <new>
#include <stdexcept>

#include "tools/common/console_pause.h"
#include "tools/common/console_text.h"
#include "tools/common/exit_codes.h"
#include "tools/common/one_line_error.h"
#include "tools/common/system_language.h"
#include "tools/common/utf8_file.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#endif

namespace wardrift {
namespace {

#ifdef _WIN32
std::string ownPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return utf8FromPath(path);
    }
    path.resize(path.size() * 2);
  }
}

// A console moves to the next line by itself after its last column, so a
// line that fills it would leave an empty one after it: one column less.
std::size_t outputWidth() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) return 80;
  int columns = info.srWindow.Right - info.srWindow.Left + 1;
  return columns > 20 ? static_cast<std::size_t>(columns - 1) : 80;
}

// The C runtime's text mode writes each LF as CR LF; binary mode as it is.
void useLineEnds(std::FILE* file, LineEnds lineEnds) {
  _setmode(_fileno(file), lineEnds == LineEnds::kText ? _O_TEXT : _O_BINARY);
}
#else
std::string ownPath(const char* programName) {
  std::error_code error;
  std::filesystem::path own = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(programName) : own.string();
}

std::size_t outputWidth() {
  winsize size{};
  if (isatty(STDOUT_FILENO) && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 20) {
    return size.ws_col;
  }
  return 80;
}

// LF is the line end here whichever the run asks for.
void useLineEnds(std::FILE*, LineEnds) {}
#endif

// Writes the output the run made, then the output it makes as it is written:
// whether all of it went out. What that making throws ends the output and
// becomes the run's error.
bool writeOutput(std::string_view tool, ToolResult& result) {
  bool written = writeText(stdout, result.out);
  if (written && result.moreOut) {
    try {
      written = result.moreOut([](std::string_view text) { return writeText(stdout, text); });
    } catch (...) {
      ToolResult failure = resultOfFailure(tool, std::current_exception());
      result.exitCode = failure.exitCode;
      result.err += failure.err;
    }
  }
  return std::fflush(stdout) == 0 && written;
}

// Runs the tool and writes what it gives: its exit code.
int runAndWrite(std::string_view tool, const std::vector<std::string>& args,
                const ToolContext& context, const ToolRunFn& run, ToolResult& result) {
  try {
    result = run(args, context);
  } catch (...) {
    result = resultOfFailure(tool, std::current_exception());
  }
  useLineEnds(stdout, result.lineEnds);
  bool written = writeOutput(tool, result);
  useLineEnds(stdout, LineEnds::kText);
  writeText(stderr, result.err);
  if (!written) {
    writeText(stderr, oneLineError(tool, "cannot write to standard output"));
    return result.exitCodeIfUnwritten;
  }
  return result.exitCode;
}

}  // namespace

#ifdef _WIN32
int toolMain(std::string_view tool, int argc, wchar_t** argv, const ToolRunFn& run) {
  std::vector<std::string> args;
  try {
    for (int i = 1; i < argc; ++i) args.emplace_back(utf8FromPath(argv[i]));
  } catch (...) {
    std::fputs(oneLineError(tool, "out of memory").c_str(), stderr);
    return kExitBadInput;
  }
  ToolConsole console;
  ToolResult result;
  int code = runAndWrite(tool, args, {ownPath(), outputWidth(), systemLanguageTags()}, run, result);
  console.pauseIfItsOwn(result.forPrograms, result.closePrompt);
  return code;
}
#else
int toolMain(std::string_view tool, int argc, char** argv, const ToolRunFn& run) {
  std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
  ToolResult result;
  return runAndWrite(tool, args,
                     {ownPath(argc > 0 ? argv[0] : ""), outputWidth(), systemLanguageTags()}, run,
                     result);
}
#endif

ToolResult resultOfFailure(std::string_view tool, std::exception_ptr failure) {
  std::string message;
  try {
    std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
    message = "out of memory";
  } catch (const std::length_error&) {
    message = "out of memory";
  } catch (const std::exception& e) {
    message = "an unexpected failure: " + std::string(e.what());
  } catch (...) {
    message = "an unexpected failure";
  }
  ToolResult result;
  result.exitCode = kExitBadInput;
  result.err = oneLineError(tool, message);
  return result;
}

}  // namespace wardrift
