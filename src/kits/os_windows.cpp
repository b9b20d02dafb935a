// The host process on Windows: its load address from the module handle, page
// protection around every code write, the instruction cache flushed after it.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "host/host_addresses.h"
#include "kits/windows_kits.h"

namespace wardrift {
namespace {

// Gives a range of pages a protection for its lifetime and always puts the
// protection they had back.
class ScopedProtection {
 public:
  ScopedProtection(void* address, std::size_t size, DWORD protection)
      : address_(address), size_(size) {
    changed_ = VirtualProtect(address_, size_, protection, &old_) != 0;
  }
  ~ScopedProtection() {
    DWORD ignored;
    if (changed_) VirtualProtect(address_, size_, old_, &ignored);
  }
  ScopedProtection(const ScopedProtection&) = delete;
  ScopedProtection& operator=(const ScopedProtection&) = delete;

  bool changed() const { return changed_; }

 private:
  void* address_;
  std::size_t size_;
  DWORD old_ = 0;
  bool changed_;
};

// The page size of 32-bit Windows on x86.
constexpr std::size_t kPageSize = 4096;

void* pointerTo(HostAddress address) {
  return reinterpret_cast<void*>(address);
}

class WindowsProcess final : public HostProcess {
 public:
  HostAddress loadAddressDifference() override {
    return reinterpret_cast<HostAddress>(GetModuleHandleA(nullptr)) - host::kImageBase;
  }

  void read(HostAddress address, void* out, std::size_t size) override {
    std::memcpy(out, pointerTo(address), size);
  }

  void write(HostAddress address, const void* bytes, std::size_t size) override {
    // Page by page: VirtualProtect tells the old protection of the first
    // page only, and each page gets back its own.
    const auto* from = static_cast<const std::uint8_t*>(bytes);
    while (size > 0) {
      std::size_t chunk = std::min<std::size_t>(size, kPageSize - address % kPageSize);
      {
        ScopedProtection writable(pointerTo(address), chunk, PAGE_EXECUTE_READWRITE);
        if (!writable.changed()) return;
        std::memcpy(pointerTo(address), from, chunk);
      }
      FlushInstructionCache(GetCurrentProcess(), pointerTo(address), chunk);
      address += static_cast<HostAddress>(chunk);
      from += chunk;
      size -= chunk;
    }
  }

  std::uint32_t callRoutine(HostAddress address) override { return callRoutineAt(address); }
};

// Constant-initialised: nothing to construct while the library loads, and
// no guard on any path of the host.
constinit WindowsProcess process;
constinit TickEvent event(process, hookedTickPass, &tickEntryAddress);

}  // namespace

HostProcess& hostProcess() {
  return process;
}

TickEvent& tickEvent() {
  return event;
}

}  // namespace wardrift
