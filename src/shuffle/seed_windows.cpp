// The seed on Windows: the system's preferred random generator, its status
// tested. Its DLL is loaded at the first seed, not at start-up, so loading the
// plug-in brings no other module into the game; and by its full path in the
// system folder, so that no file of that name beside the game is taken for
// it (the search flags that say so need Windows 8 or an update of 7).
#include <windows.h>
// windows.h first: bcrypt.h needs its types.
#include <bcrypt.h>

#include "shuffle/outfit_random.h"

namespace wardrift {
namespace {

HMODULE systemBcrypt() noexcept {
  constexpr wchar_t kName[] = L"\\bcrypt.dll";
  constexpr UINT kNameLength = sizeof kName / sizeof kName[0];  // its NUL counted
  wchar_t path[MAX_PATH];
  UINT folder = GetSystemDirectoryW(path, MAX_PATH);
  if (folder == 0 || folder + kNameLength > MAX_PATH) return nullptr;
  for (UINT i = 0; i < kNameLength; ++i) path[folder + i] = kName[i];
  return LoadLibraryW(path);
}

}  // namespace

std::optional<std::uint32_t> seedFromSystem() noexcept {
  using GenRandom = NTSTATUS(WINAPI*)(BCRYPT_ALG_HANDLE, PUCHAR, ULONG, ULONG);
  HMODULE bcrypt = systemBcrypt();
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
