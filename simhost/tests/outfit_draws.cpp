/*
 * Gets outfits from a process that loads the plug-in afresh and hands them back as text. The
 * parent starts its own program again with stdout on a pipe and collects the output until the pipe
 * ends. In the child, the host must be laid out before the plug-in loads; each armed count then
 * runs to a re-dress, and the recorded calls are printed at the end.
 */
#include "simhost/tests/outfit_draws.h"

#include <windows.h>

#include <cstdio>

#include "simhost/plugin_module.h"
#include "simhost/sim_host.h"
#include "simhost/sim_routines.h"

namespace wardrift::sim {

int drawOutfitsHere(const char* plugin, const char* items) {
  HostLayout layout;
  layout.items = readItemList(items != nullptr ? items : programFolder() + "items.txt");
  layOutHost(layout);
  if ((plugin != nullptr ? LoadLibraryA(plugin) : loadPlugin()) == nullptr) {
    std::fprintf(stderr, "cannot load the plug-in\n");
    return 1;
  }
  for (int i = 0; i < 3; ++i) {
    runWatchedCall(layout.scan);
    for (int t = 0; t < 90; ++t) runTick();
  }
  for (const HostCall& call : simState().calls) {
    if (call.routine != HostCall::Routine::kSetClothingSlot) continue;
    std::printf("%u %s %s\n", call.args[3], nameOf(call.args[1]).c_str(),
                nameOf(call.args[2]).c_str());
  }
  std::fflush(stdout);
  return 0;
}

std::string outfitsDrawnByAnotherProcess() {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readEnd, writeEnd;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return {};
  // The child must not inherit the read end; it needs only the write end.
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

  char program[MAX_PATH];
  GetModuleFileNameA(nullptr, program, MAX_PATH);
  std::string commandLine = std::string("\"") + program + "\" --draw-outfits";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION child{};
  BOOL started = CreateProcessA(program, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                nullptr, &startup, &child);
  // The parent's copy must go before reading: while it is open, ReadFile would not report the end
  // of the pipe after the child exits.
  CloseHandle(writeEnd);
  std::string output;
  if (started) {
    char buffer[4096];
    DWORD got;
    // Reading comes before the wait, since a child blocked on a full pipe would never exit.
    while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0) {
      output.append(buffer, got);
    }
    WaitForSingleObject(child.hProcess, INFINITE);
    CloseHandle(child.hProcess);
    CloseHandle(child.hThread);
  }
  CloseHandle(readEnd);
  return output;
}

}  // namespace wardrift::sim
