// wardrift-doctor's entry: the command line in UTF-8, the doctor's own path,
// and on Windows the wait before a console of its own closes.
#include <iostream>
#include <string>
#include <vector>

#include "tools/common/text_output.h"
#include "tools/common/tool_main.h"
#include "tools/doctor/arguments.h"
#include "tools/doctor/doctor.h"

#ifdef _WIN32
#include <windows.h>

#include "tools/common/utf8_file.h"
#ifdef WARDRIFT_DOCTOR_WINDOW
#include "tools/doctor/window_entry.h"
#endif
#else
#include <filesystem>
#endif

namespace {

std::string ownPath(const char* programName) {
#ifdef _WIN32
  (void)programName;
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return wardrift::utf8FromPath(path);
    }
    path.resize(path.size() * 2);
  }
#else
  std::error_code error;
  std::filesystem::path own = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(programName) : own.string();
#endif
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
#ifdef WARDRIFT_DOCTOR_WINDOW
  if (wardrift::doctor::opensAWindow(argc, argv)) {
    return wardrift::toolMain("wardrift-doctor", argc, argv, wardrift::doctor::runWindow);
  }
#endif
  const char* programName = "wardrift-doctor";
#else
int main(int argc, char** argv) {
  const char* programName = argc > 0 ? argv[0] : "wardrift-doctor";
#endif
  auto run = [&](const std::vector<std::string>& args, std::FILE* out) {
    wardrift::LineEndStream text(out, wardrift::kTextLineEnd);
    return wardrift::doctor::runDoctor(args, ownPath(programName), text, std::cerr);
  };
  // The JSON report is for programs: then the doctor never waits.
  return wardrift::toolMain("wardrift-doctor", argc, argv, run, wardrift::doctor::asksForJson);
}
