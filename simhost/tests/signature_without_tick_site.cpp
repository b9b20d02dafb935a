// A program that is not the game but holds build 1001's signature at the
// game's address, while its image ends long before the tick site. At the
// tick site's address lies memory of its own outside its image, a call
// behind a guard page, which any read would trip. The plug-in must install
// nothing, read nothing there, and leave (FreeLibrary unloads it).
//
// Exit status 0 when every check holds; each failed check is named on stderr.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "simhost/game_map.h"
#include "simhost/plugin_module.h"

namespace {

using wardrift::HostAddress;
namespace game = wardrift::sim::game;

// Placed at the game's build signature address by the link.
__attribute__((section(".hostmem"), used)) const std::uint32_t buildSignature =
    game::kBuild1001Signature;

constexpr HostAddress kSitePage = game::kTickSite & ~HostAddress{0xFFF};

// The page of the tick site, holding a call, guarded. False when it cannot.
bool layOutGuardedSite() {
  auto* page = static_cast<std::uint8_t*>(VirtualAlloc(reinterpret_cast<void*>(kSitePage), 0x1000,
                                                       MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
  if (page == nullptr) {
    page = static_cast<std::uint8_t*>(
        VirtualAlloc(reinterpret_cast<void*>(kSitePage), 0x1000, MEM_COMMIT, PAGE_READWRITE));
  }
  if (page != reinterpret_cast<std::uint8_t*>(kSitePage)) return false;
  std::uint8_t call[5] = {0xE8, 0x00, 0x10, 0x00, 0x00};
  std::memcpy(page + (game::kTickSite - kSitePage), call, sizeof call);
  DWORD old;
  return VirtualProtect(page, 0x1000, PAGE_EXECUTE_READ | PAGE_GUARD, &old) != 0;
}

}  // namespace

int main() {
  int failed = 0;
  auto check = [&failed](bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "failed: %s\n", what);
    ++failed;
  };
  auto* image = reinterpret_cast<const std::uint8_t*>(GetModuleHandleW(nullptr));
  check(reinterpret_cast<HostAddress>(&buildSignature) == game::kBuildSignatureAddress,
        "the build signature lies at the game's address");
  MEMORY_BASIC_INFORMATION region;
  VirtualQuery(reinterpret_cast<const void*>(game::kTickSite), &region, sizeof region);
  check(region.AllocationBase != image, "the tick site lies outside this program's image");
  if (!layOutGuardedSite()) {
    std::fprintf(stderr, "cannot lay out the tick site's page: %lu\n", GetLastError());
    return 1;
  }

  HMODULE loaded = wardrift::sim::loadPlugin();
  if (loaded == nullptr) {
    std::fprintf(stderr, "LoadLibrary failed: %lu\n", GetLastError());
    return 1;
  }
  VirtualQuery(reinterpret_cast<const void*>(kSitePage), &region, sizeof region);
  check((region.Protect & PAGE_GUARD) != 0, "the tick site's page was not read: still guarded");
  DWORD old;
  VirtualProtect(reinterpret_cast<void*>(kSitePage), 0x1000, PAGE_EXECUTE_READ, &old);
  const auto* site = reinterpret_cast<const std::uint8_t*>(game::kTickSite);
  check(site[0] == 0xE8 && site[1] == 0x00 && site[2] == 0x10 && site[3] == 0 && site[4] == 0,
        "the bytes at the tick site are unchanged");
  check(FreeLibrary(loaded) != 0 && GetModuleHandleA("wardrift.asi") == nullptr,
        "FreeLibrary unloads the plug-in: it did not pin itself");
  std::printf("signature of 1001, no tick site in the image: %d failed checks\n", failed);
  return failed == 0 ? 0 : 1;
}
