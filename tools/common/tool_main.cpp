#include "tools/common/tool_main.h"

#include <cstdio>
#include <exception>

#include "tools/common/exit_codes.h"
#include "tools/common/one_line_error.h"
#include "tools/common/utf8_file.h"

namespace wardrift {

#ifdef _WIN32
std::vector<std::string> utf8Arguments(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(utf8FromPath(argv[i]));
  return args;
}
#else
std::vector<std::string> utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}
#endif

int runWithLastCatch(std::string_view tool, const std::function<int()>& run) {
  std::string message;
  try {
    return run();
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "an unexpected failure";
  }
  std::fputs(oneLineError(tool, message).c_str(), stderr);
  return kExitBadInput;
}

}  // namespace wardrift
