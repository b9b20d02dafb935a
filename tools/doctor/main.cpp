// wardrift-doctor's entry: the command line in UTF-8, the doctor's own path,
// and on Windows the wait before a console of its own closes.
#include <iostream>
#include <string>
#include <vector>

#include "tools/doctor/arguments.h"
#include "tools/doctor/console_pause.h"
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
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(wardrift::utf8FromPath(argv[i]));

  // Standard output stays in text mode: CR LF line ends, as Windows editors
  // and the catalogue tool's text have them. A console of ours shows the
  // bytes as the UTF-8 they are.
  DWORD mode = 0;
  bool outputIsConsole = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
  UINT codePage = GetConsoleOutputCP();
  if (outputIsConsole) SetConsoleOutputCP(CP_UTF8);

  int code = wardrift::doctor::runDoctor(args, ownPath(), std::cout, std::cerr);

  wardrift::doctor::ParsedArguments parsed = wardrift::doctor::parseArguments(args);
  DWORD processes[2];
  if (wardrift::doctor::waitsBeforeClosing(parsed.arguments && parsed.arguments->json,
                                           outputIsConsole, GetConsoleProcessList(processes, 2))) {
    std::cout << "\nPress Enter to close" << std::flush;
    std::cin.get();
  }
  if (outputIsConsole) SetConsoleOutputCP(codePage);
  return code;
}

#else
#include <filesystem>

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::error_code error;
  std::filesystem::path own = std::filesystem::read_symlink("/proc/self/exe", error);
  return wardrift::doctor::runDoctor(args, error ? std::string(argv[0]) : own.string(), std::cout,
                                     std::cerr);
}
#endif
