#include <windows.h>
// After windows.h, which it needs.
#include <objbase.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "tools/common/utf8_file.h"
#include "tools/doctor/arguments.h"
#include "tools/doctor/window_display.h"
#include "tools/doctor/window_entry.h"
#include "tools/doctor/window_run.h"

namespace wardrift::doctor {
namespace {

// A handle a program can write to: a file, a pipe, a console or a device.
bool hasStandardOutput() {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  return out != nullptr && out != INVALID_HANDLE_VALUE && GetFileType(out) != FILE_TYPE_UNKNOWN;
}

// Puts the console's output under the C runtime's descriptor and stream
// `fd` (1 standard output, 2 standard error), and makes it the standard
// handle `which`. A program started with no standard handles has no stream
// there (descriptor -2), and wine's freopen refuses to reopen such a stream,
// so the stream is pointed at the descriptor by hand.
void writeToConsole(HANDLE console, int fd, std::FILE* stream, DWORD which) {
  HANDLE own = nullptr;
  DuplicateHandle(GetCurrentProcess(), console, GetCurrentProcess(), &own, 0, FALSE,
                  DUPLICATE_SAME_ACCESS);
  int opened = _open_osfhandle(reinterpret_cast<intptr_t>(own), _O_TEXT);
  if (opened < 0) return;
  _dup2(opened, fd);
  _close(opened);
  stream->_file = fd;
  SetStdHandle(which, reinterpret_cast<HANDLE>(_get_osfhandle(fd)));
}

// The console of the program that started this one, a prompt's, as its
// standard output and error: there it writes as the console program does.
// Wine puts a windowed program on its parent's console by itself; then
// attaching says that it is on one already.
bool takeParentConsole() {
  if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) return false;
  HANDLE console =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (console == INVALID_HANDLE_VALUE) return false;
  writeToConsole(console, 1, stdout, STD_OUTPUT_HANDLE);
  writeToConsole(console, 2, stderr, STD_ERROR_HANDLE);
  CloseHandle(console);
  return true;
}

// Whether the arguments ask for an examination in words for people: help,
// the version and JSON are for a prompt wherever they are asked. An
// argument the doctor cannot take is told in the window too.
bool asksForAnExamination(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(utf8FromPath(argv[i]));
  DoctorArguments arguments = parseArguments(args);
  return arguments.action == DoctorArguments::Action::kExamine && !arguments.json;
}

}  // namespace

bool opensAWindow(int argc, wchar_t** argv) {
  if (hasStandardOutput() || takeParentConsole()) return false;
  return asksForAnExamination(argc, argv);
}

ToolResult runWindow(const std::vector<std::string>& args, const ToolContext& context) {
  // Opening a folder may start a shell extension, which asks for COM.
  HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  WindowRun run = runForWindow(args, context);
  showDoctorWindow(run.window);
  if (SUCCEEDED(com)) CoUninitialize();
  ToolResult result;
  result.exitCode = run.exitCode;
  return result;
}

}  // namespace wardrift::doctor
