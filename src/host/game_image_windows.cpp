#include <windows.h>

#include <cstdint>

#include "host/game_image.h"

namespace wardrift {
namespace {

bool readable(DWORD protection) {
  if ((protection & (PAGE_GUARD | PAGE_NOACCESS)) != 0) return false;
  return (protection & (PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                        PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY)) != 0;
}

}  // namespace

bool isGameMemory(HostAddress address, std::size_t size) noexcept {
  // The executable's own headers are always mapped with its image.
  auto* image = reinterpret_cast<const std::uint8_t*>(GetModuleHandleW(nullptr));
  auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
  auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(image + dos->e_lfanew);
  auto imageBegin = reinterpret_cast<std::uintptr_t>(image);
  std::uintptr_t imageEnd = imageBegin + nt->OptionalHeader.SizeOfImage;

  std::uintptr_t begin = address;
  std::uintptr_t end = begin + size;
  if (end < begin || begin < imageBegin || end > imageEnd) return false;
  for (std::uintptr_t at = begin; at < end;) {
    MEMORY_BASIC_INFORMATION region;
    if (VirtualQuery(reinterpret_cast<const void*>(at), &region, sizeof region) == 0) return false;
    if (region.State != MEM_COMMIT || !readable(region.Protect)) return false;
    at = reinterpret_cast<std::uintptr_t>(region.BaseAddress) + region.RegionSize;
  }
  return true;
}

}  // namespace wardrift
