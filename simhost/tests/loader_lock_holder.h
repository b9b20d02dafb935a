// A module whose DllMain, run under the loader lock, waits until it is let
// go (loader_lock_holder.cpp): another module's start-up holding that lock
// while the game's threads go on. The events between it and the test are
// named after the process.
#pragma once

#include <windows.h>

#include <string>

namespace wardrift::sim {

inline std::wstring loaderLockEventName(const wchar_t* what) {
  return std::wstring(L"Local\\WardriftTest.loaderLock.") + what + L"." +
         std::to_wstring(GetCurrentProcessId());
}

// How long its DllMain waits at most for the test to let it go.
inline constexpr DWORD kLoaderLockHeldAtMostMs = 20000;

}  // namespace wardrift::sim
