#include <windows.h>

#include "kits/windows_kits.h"
#include "plugin/process_claim.h"

namespace wardrift {
namespace {

constexpr wchar_t kClaimPrefix[] = L"Local\\Wardrift.active.";
constexpr int kProcessIdDigits = 8;  // 32 bits in hex
using ClaimName = wchar_t[sizeof kClaimPrefix / sizeof kClaimPrefix[0] + kProcessIdDigits];

// "Local\Wardrift.active.<process id in hex>": a name of this session that
// only this process gives itself.
void claimName(ClaimName& name) {
  std::size_t length = 0;
  for (const wchar_t* c = kClaimPrefix; *c != 0; ++c) name[length++] = *c;
  DWORD id = GetCurrentProcessId();
  for (int digit = kProcessIdDigits - 1; digit >= 0; --digit) {
    name[length++] = L"0123456789abcdef"[(id >> (4 * digit)) & 15];
  }
  name[length] = 0;
}

}  // namespace

// Kernel objects only: nothing here loads a library or waits under the
// loader lock.
void* takeProcessClaim() noexcept {
  ClaimName name;
  claimName(name);
  HANDLE claim = CreateMutexW(nullptr, FALSE, name);
  if (claim == nullptr) return nullptr;
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(claim);
    return nullptr;
  }
  // The handle stays open as long as the process: it is the claim.
  return claim;
}

void dropProcessClaim(void* claim) noexcept {
  CloseHandle(claim);
}

bool pinThisLibrary() noexcept {
  return hostProcess().keepModuleLoaded(reinterpret_cast<HostAddress>(&pinThisLibrary));
}

}  // namespace wardrift
