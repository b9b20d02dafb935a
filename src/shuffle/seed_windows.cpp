// The seed on Windows: the system's preferred random generator, its status
// tested. Its DLL is loaded at the first seed, from the system folder only:
// loading the plug-in brings no other module into the game.
#include <windows.h>
// windows.h first: bcrypt.h needs its types.
#include <bcrypt.h>

#include "shuffle/outfit_random.h"

namespace wardrift {

std::optional<std::uint32_t> seedFromSystem() noexcept {
  using GenRandom = NTSTATUS(WINAPI*)(BCRYPT_ALG_HANDLE, PUCHAR, ULONG, ULONG);
  HMODULE bcrypt = LoadLibraryExW(L"bcrypt.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (bcrypt == nullptr) return std::nullopt;
  auto genRandom = reinterpret_cast<GenRandom>(
      reinterpret_cast<void*>(GetProcAddress(bcrypt, "BCryptGenRandom")));
  if (genRandom == nullptr) return std::nullopt;
  std::uint32_t seed = 0;
  NTSTATUS status = genRandom(nullptr, reinterpret_cast<PUCHAR>(&seed), sizeof seed,
                              BCRYPT_USE_SYSTEM_PREFERRED_RNG);
  if (!BCRYPT_SUCCESS(status)) return std::nullopt;
  return seed;
}

}  // namespace wardrift
