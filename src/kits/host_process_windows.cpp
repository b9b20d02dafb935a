// The host process on Windows: its load address from the module handle, page
// protection around every code write, the instruction cache flushed after it.
//
// A standing call is rewritten by parking it (call_rewrite.h) rather than by
// suspending the process's other threads: parking needs no list of threads,
// which the system builds on the heap, and stops no thread that might hold a
// lock we need, so it is safe under the loader lock; a thread that arrives
// at a parked call waits there for a few microseconds, and nothing waits for
// it. FlushProcessWriteBuffers makes every processor that runs a thread of
// the process take an interrupt, after which none holds bytes of the site
// that it fetched before the store.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "host/game_image.h"
#include "host/host_addresses.h"
#include "kits/call_rewrite.h"
#include "kits/windows_kits.h"
#include "kits/x86_code.h"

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

// A few bytes of one instruction made writable and executable for the
// lifetime of this object: at most two pages. Each page gets its own
// protection change, since VirtualProtect tells the old protection of the
// first page only; writable() holds when both are, so a write is whole or
// not made at all. Nothing here allocates.
class WritableCode {
 public:
  WritableCode(HostAddress address, std::size_t size)
      : first_(pointerTo(address), firstPart(address, size), PAGE_EXECUTE_READWRITE) {
    std::size_t first = firstPart(address, size);
    if (size - first > kPageSize) return;
    if (size > first) {
      second_.emplace(pointerTo(address + static_cast<HostAddress>(first)), size - first,
                      PAGE_EXECUTE_READWRITE);
    }
    writable_ = first_.changed() && (!second_ || second_->changed());
  }

  bool writable() const { return writable_; }

 private:
  static std::size_t firstPart(HostAddress address, std::size_t size) {
    return std::min<std::size_t>(size, kPageSize - address % kPageSize);
  }

  ScopedProtection first_;
  std::optional<ScopedProtection> second_;
  bool writable_ = false;
};

// Stores `size` bytes inside one aligned 8 bytes in one step: a locked
// compare-exchange of the 8, retried until no other writer changed them in
// between, so that the other bytes keep what others store there.
void storeAtomically(HostAddress address, const std::uint8_t* bytes, std::size_t size) {
  HostAddress pairAddress = address & ~HostAddress{7};
  std::uint32_t shift = (address - pairAddress) * 8;
  std::uint64_t value = 0;
  std::uint64_t mask = 0;
  for (std::size_t i = 0; i < size; ++i) {
    value |= std::uint64_t{bytes[i]} << (shift + 8 * i);
    mask |= std::uint64_t{0xFF} << (shift + 8 * i);
  }
  auto* pair = static_cast<std::uint64_t*>(pointerTo(pairAddress));
  std::uint64_t old = __atomic_load_n(pair, __ATOMIC_RELAXED);
  while (!__atomic_compare_exchange_n(pair, &old, (old & ~mask) | value, false, __ATOMIC_SEQ_CST,
                                      __ATOMIC_RELAXED)) {
  }
}

class WindowsProcess final : public RunningProcess {
 public:
  HostAddress loadAddressDifference() override {
    return reinterpret_cast<HostAddress>(GetModuleHandleA(nullptr)) - host::kImageBase;
  }

  bool read(HostAddress address, void* out, std::size_t size) override {
    if (!isGameMemory(address, size)) return false;
    std::memcpy(out, pointerTo(address), size);
    return true;
  }

  bool write(HostAddress address, const void* bytes, std::size_t size) override {
    WritableCode code(address, size);
    if (!code.writable()) return false;
    std::memcpy(pointerTo(address), bytes, size);
    FlushInstructionCache(GetCurrentProcess(), pointerTo(address), size);
    return true;
  }

  bool rewriteCall(HostAddress site, std::uint32_t displacement) override {
    WritableCode code(site, sizeof(RelativeCall));
    if (!code.writable()) return false;
    for (const CodeStore& store : planCallRewrite(site, displacement)) {
      if (store.atomic) {
        storeAtomically(store.address, store.bytes.data(), store.size);
      } else {
        std::memcpy(pointerTo(store.address), store.bytes.data(), store.size);
      }
      FlushProcessWriteBuffers();
    }
    FlushInstructionCache(GetCurrentProcess(), pointerTo(site), sizeof(RelativeCall));
    return true;
  }

  // Pinning takes the loader lock, a critical section: the thread that runs
  // our start-up holds it already and takes it again without waiting. On
  // newer systems it also takes the lock of the loader's module table, which
  // its holders keep only while they look a module up or link one in, never
  // while they wait for the loader lock or run a module's code, so it cannot
  // deadlock us at start-up. It might wait, so no pass calls it.
  bool keepModuleLoaded(HostAddress code) override {
    HMODULE module = nullptr;
    return GetModuleHandleExW(
               GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
               reinterpret_cast<LPCWSTR>(pointerTo(code)), &module) != 0;
  }
};

// Constant-initialised: nothing to construct while the library loads, and
// no guard on any path of the host.
constinit WindowsProcess process;
constinit TickEvent event(process, hookedTickPass, &tickEntryAddress);

}  // namespace

RunningProcess& hostProcess() {
  return process;
}

TickEvent& tickEvent() {
  return event;
}

}  // namespace wardrift
