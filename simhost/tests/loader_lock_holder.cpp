// The module of loader_lock_holder.h: its DllMain says it runs, then waits.
#include "simhost/tests/loader_lock_holder.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  using wardrift::sim::loaderLockEventName;
  HANDLE held = OpenEventW(EVENT_MODIFY_STATE, FALSE, loaderLockEventName(L"held").c_str());
  HANDLE release = OpenEventW(SYNCHRONIZE, FALSE, loaderLockEventName(L"release").c_str());
  // Loaded where no test waits for it (as a decoy under another name): a
  // module like any other.
  if (held == nullptr || release == nullptr) return TRUE;
  SetEvent(held);
  WaitForSingleObject(release, wardrift::sim::kLoaderLockHeldAtMostMs);
  CloseHandle(held);
  CloseHandle(release);
  return TRUE;
}
