/*
 * Keeps a site's address and its five expected bytes, then compares them with memory when the
 * process detaches this DLL at its end.
 */
#include "simhost/tests/tick_site_observer.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

std::uint32_t observedSite = 0;
std::uint8_t expectedBytes[5];

}  // namespace

void observeTickSiteAtExit(std::uint32_t site, const std::uint8_t* expected) {
  observedSite = site;
  // Copied, because the caller's buffer may be gone by the time the process ends.
  std::memcpy(expectedBytes, expected, sizeof expectedBytes);
}

// Reserved is not null at the process's end.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
  if (reason != DLL_PROCESS_DETACH || reserved == nullptr || observedSite == 0) return TRUE;
  const auto* now = reinterpret_cast<const std::uint8_t*>(observedSite);
  bool asExpected = std::memcmp(now, expectedBytes, sizeof expectedBytes) == 0;
  std::printf("tick site at the end of the process: %02X %02X %02X %02X %02X, %s\n", now[0], now[1],
              now[2], now[3], now[4], asExpected ? "as expected" : "NOT as expected");
  std::fflush(stdout);
  // The result of DllMain is ignored on detach, so the exit code has to be forced here. The output
  // is flushed first, as TerminateProcess does not do it.
  if (!asExpected) TerminateProcess(GetCurrentProcess(), 3);
  return TRUE;
}
