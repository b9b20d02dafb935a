// The host process on Windows: its load address from the module handle, page
// protection around every code write, the instruction cache flushed after it.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "host/game_image.h"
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

  bool read(HostAddress address, void* out, std::size_t size) override {
    if (!isGameMemory(address, size)) return false;
    std::memcpy(out, pointerTo(address), size);
    return true;
  }

  // The kits write a few bytes of one instruction: at most two pages. Each
  // page gets its own protection change, since VirtualProtect tells the old
  // protection of the first page only, and both are writable before a byte
  // is written, so a write is whole or not made at all.
  bool write(HostAddress address, const void* bytes, std::size_t size) override {
    std::size_t first = std::min<std::size_t>(size, kPageSize - address % kPageSize);
    if (size - first > kPageSize) return false;
    ScopedProtection firstPage(pointerTo(address), first, PAGE_EXECUTE_READWRITE);
    if (!firstPage.changed()) return false;
    HostAddress rest = address + static_cast<HostAddress>(first);
    std::optional<ScopedProtection> secondPage;
    if (size > first) {
      secondPage.emplace(pointerTo(rest), size - first, PAGE_EXECUTE_READWRITE);
      if (!secondPage->changed()) return false;
    }
    std::memcpy(pointerTo(address), bytes, size);
    FlushInstructionCache(GetCurrentProcess(), pointerTo(address), size);
    return true;
  }

  bool replaceWord(HostAddress address, std::uint32_t value) override {
    auto* word = static_cast<std::uint32_t*>(pointerTo(address));
    if (address % 4 == 0) {
      ScopedProtection writable(word, sizeof *word, PAGE_EXECUTE_READWRITE);
      if (!writable.changed()) return false;
      __atomic_store_n(word, value, __ATOMIC_SEQ_CST);
    } else {
      // The aligned 8 bytes that hold the word, if one pair does: they never
      // cross a page.
      HostAddress pairAddress = address & ~HostAddress{7};
      std::uint32_t shift = (address - pairAddress) * 8;
      if (shift > 32) return false;
      auto* pair = static_cast<std::uint64_t*>(pointerTo(pairAddress));
      ScopedProtection writable(pair, sizeof *pair, PAGE_EXECUTE_READWRITE);
      if (!writable.changed()) return false;
      std::uint64_t mask = std::uint64_t{0xFFFFFFFF} << shift;
      std::uint64_t old = __atomic_load_n(pair, __ATOMIC_RELAXED);
      std::uint64_t replaced;
      do {
        replaced = (old & ~mask) | (std::uint64_t{value} << shift);
      } while (!__atomic_compare_exchange_n(pair, &old, replaced, false, __ATOMIC_SEQ_CST,
                                            __ATOMIC_RELAXED));
    }
    FlushInstructionCache(GetCurrentProcess(), word, sizeof *word);
    return true;
  }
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
