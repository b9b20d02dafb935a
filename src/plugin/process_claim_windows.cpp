#include <windows.h>

#include "plugin/process_claim.h"

namespace wardrift {
namespace {

// "Local\Wardrift.active.<process id in hex>": a name of this session that
// only this process gives itself.
void claimName(wchar_t (&name)[48]) {
  const wchar_t prefix[] = L"Local\\Wardrift.active.";
  std::size_t length = 0;
  for (const wchar_t* c = prefix; *c != 0; ++c) name[length++] = *c;
  DWORD id = GetCurrentProcessId();
  for (int shift = 28; shift >= 0; shift -= 4)
    name[length++] = L"0123456789abcdef"[(id >> shift) & 15];
  name[length] = 0;
}

}  // namespace

bool claimProcess() noexcept {
  wchar_t name[48];
  claimName(name);
  // Kernel objects only: nothing here loads a library or waits under the
  // loader lock.
  HANDLE claim = CreateMutexW(nullptr, FALSE, name);
  if (claim == nullptr) return false;
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(claim);
    return false;
  }
  HMODULE self = nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                          reinterpret_cast<LPCWSTR>(&claimProcess), &self)) {
    CloseHandle(claim);
    return false;
  }
  // The handle stays open as long as the process: it is the claim.
  return true;
}

}  // namespace wardrift
