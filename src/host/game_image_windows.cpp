// What the system says of the pages decides, not the executable's headers in
// memory: a protector may have zeroed or changed them, and a damaged header
// must change nothing in what the plug-in does.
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
  // The main module's handle is its load address, the allocation base of
  // every page of its image mapping.
  void* image = GetModuleHandleW(nullptr);
  std::uintptr_t begin = address;
  std::uintptr_t end = begin + size;
  // An empty range names no memory at all, so it is nobody's.
  if (size == 0 || end < begin) return false;
  for (std::uintptr_t at = begin; at < end;) {
    MEMORY_BASIC_INFORMATION region;
    if (VirtualQuery(reinterpret_cast<const void*>(at), &region, sizeof region) == 0) return false;
    if (region.State != MEM_COMMIT || region.Type != MEM_IMAGE || region.AllocationBase != image ||
        !readable(region.Protect)) {
      return false;
    }
    at = reinterpret_cast<std::uintptr_t>(region.BaseAddress) + region.RegionSize;
  }
  return true;
}

}  // namespace wardrift
