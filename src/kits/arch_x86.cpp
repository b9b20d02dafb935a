// The x86 side of the tick hook: the entry the hooked call reaches, and the
// call through to the host's own routine.
#include "kits/windows_kits.h"

namespace wardrift {
namespace {

// Host code keeps the stack aligned to 4 bytes only; realign here so that
// everything the handlers reach may assume 16.
__attribute__((force_align_arg_pointer)) std::uint32_t tickEntry() noexcept {
  return tickEvent().run();
}

}  // namespace

HostAddress tickEntryAddress() {
  return reinterpret_cast<HostAddress>(&tickEntry);
}

std::uint32_t callRoutineAt(HostAddress address) {
  return reinterpret_cast<std::uint32_t (*)()>(address)();
}

}  // namespace wardrift
