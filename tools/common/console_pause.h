// Whether a tool waits for Enter before it ends, and on Windows the console
// it writes to.
#pragma once

#include <string_view>

namespace wardrift {

// What a tool sees of the console its output goes to.
struct ConsoleSeen {
  bool outputIsConsole;
  unsigned long processesOnConsole;  // 0 when they could not be counted
  // Under wine: the console is the terminal wine was started from. Wine binds
  // the console to it, and the shell there is no Windows process, so the tool
  // is alone on it as in a console of its own; but unlike one, it has no
  // window shown.
  bool wineTerminal;
};

// A console that holds the tool alone was opened for it (a double-click, a
// file dropped onto it) and closes when it ends: then it waits, so that the
// reader can read its answer. Started from a prompt (a terminal under wine
// too), with its output going elsewhere, or for output meant for programs, it
// never waits.
bool waitsBeforeClosing(bool machineOutput, const ConsoleSeen& console);

#ifdef _WIN32
// While the tool runs, a console shows its output as the UTF-8 it is; the
// code page the console had comes back at the end.
class ToolConsole {
 public:
  ToolConsole();
  ~ToolConsole();
  ToolConsole(const ToolConsole&) = delete;
  ToolConsole& operator=(const ToolConsole&) = delete;

  // In a console of the tool's own, asks for Enter with `prompt` on standard
  // output and waits for it.
  void pauseIfItsOwn(bool machineOutput, std::string_view prompt) const;

 private:
  bool outputIsConsole_;
  unsigned codePage_;
};
#endif

}  // namespace wardrift
