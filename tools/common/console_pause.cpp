#include "tools/common/console_pause.h"

#ifdef _WIN32
#include <windows.h>

#include <iostream>

#include "tools/common/console_text.h"
#include "tools/common/tool_result.h"
#endif

namespace wardrift {

bool waitsBeforeClosing(bool machineOutput, const ConsoleSeen& console) {
  return !machineOutput && console.outputIsConsole && console.processesOnConsole == 1 &&
         !console.wineTerminal;
}

#ifdef _WIN32
namespace {

bool outputIsConsole() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

// Wine's ntdll exports its version; Windows' does not.
bool runsUnderWine() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// On Windows itself a console's window tells nothing here: a pseudo console's
// (Windows Terminal) is never shown, though it may be the tool's own.
bool inAWineTerminal() {
  return runsUnderWine() && !IsWindowVisible(GetConsoleWindow());
}

}  // namespace

ToolConsole::ToolConsole() : outputIsConsole_(outputIsConsole()), codePage_(GetConsoleOutputCP()) {
  if (outputIsConsole_) SetConsoleOutputCP(CP_UTF8);
}

ToolConsole::~ToolConsole() {
  if (outputIsConsole_) SetConsoleOutputCP(codePage_);
}

void ToolConsole::pauseIfItsOwn(bool machineOutput, std::string_view prompt) const {
  DWORD processes[2];
  ConsoleSeen console{outputIsConsole_, GetConsoleProcessList(processes, 2), inAWineTerminal()};
  if (waitsBeforeClosing(machineOutput, console)) {
    writeText(stdout, "\n");
    writeText(stdout, prompt);
    std::cin.get();
  }
}
#endif

}  // namespace wardrift
