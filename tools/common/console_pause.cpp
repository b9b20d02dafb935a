#include "tools/common/console_pause.h"

#ifdef _WIN32
#include <windows.h>

#include <iostream>
#endif

namespace wardrift {

bool waitsBeforeClosing(bool machineOutput, bool outputIsConsole,
                        unsigned long processesOnConsole) {
  return !machineOutput && outputIsConsole && processesOnConsole == 1;
}

#ifdef _WIN32
namespace {

bool outputIsConsole() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

}  // namespace

ToolConsole::ToolConsole() : outputIsConsole_(outputIsConsole()), codePage_(GetConsoleOutputCP()) {
  if (outputIsConsole_) SetConsoleOutputCP(CP_UTF8);
}

ToolConsole::~ToolConsole() {
  if (outputIsConsole_) SetConsoleOutputCP(codePage_);
}

void ToolConsole::pauseIfItsOwn(bool machineOutput, std::ostream& out) const {
  DWORD processes[2];
  if (waitsBeforeClosing(machineOutput, outputIsConsole_, GetConsoleProcessList(processes, 2))) {
    out << "\nPress Enter to close" << std::flush;
    std::cin.get();
  }
}
#endif

}  // namespace wardrift
