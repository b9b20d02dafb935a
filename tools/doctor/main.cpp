// wardrift-doctor's entry: the command line in UTF-8, the doctor's own path,
// and on Windows the wait before a console of its own closes.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "tools/common/console_pause.h"
#include "tools/common/text_output.h"
#include "tools/common/tool_main.h"
#include "tools/doctor/arguments.h"
#include "tools/doctor/doctor.h"

#ifdef _WIN32
#include <windows.h>

#include "tools/common/utf8_file.h"

namespace {

std::string ownPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return wardrift::utf8FromPath(path);
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  return wardrift::runWithLastCatch("wardrift-doctor", [&] {
    std::vector<std::string> args = wardrift::utf8Arguments(argc, argv);
    wardrift::ToolConsole console;
    wardrift::useBinaryStandardOutput();
    wardrift::LineEndStream out(stdout, wardrift::kTextLineEnd);
    int code = wardrift::doctor::runDoctor(args, ownPath(), out, std::cerr);
    console.pauseIfItsOwn(wardrift::doctor::asksForJson(args), out);
    return code;
  });
}

#else
#include <filesystem>

int main(int argc, char** argv) {
  return wardrift::runWithLastCatch("wardrift-doctor", [&] {
    std::vector<std::string> args = wardrift::utf8Arguments(argc, argv);
    std::error_code error;
    std::filesystem::path own = std::filesystem::read_symlink("/proc/self/exe", error);
    wardrift::LineEndStream out(stdout, wardrift::kTextLineEnd);
    return wardrift::doctor::runDoctor(args, error ? std::string(argv[0]) : own.string(), out,
                                       std::cerr);
  });
}
#endif
