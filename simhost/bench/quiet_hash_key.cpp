#include "simhost/bench/quiet_hash_key.h"

#include <windows.h>

#include "simhost/game_map.h"
#include "simhost/host_memory.h"
#include "simhost/placement.h"
#include "support/substitute_host.h"

namespace wardrift::sim {
namespace {

std::uint32_t calls = 0;

// cdecl, as the host's HashKey: the text on the stack, the key in EAX.
Key quietHashKey(const char* text) {
  ++calls;
  return SubstituteHost::keyOf(text);
}

}  // namespace

void installQuietHashKey() {
  // The routine's page is sealed as host code is: opened for this one jump.
  auto* routine = reinterpret_cast<void*>(placed(game::kHashKey));
  DWORD sealed;
  VirtualProtect(routine, 5, PAGE_EXECUTE_READWRITE, &sealed);
  putJump(placed(game::kHashKey), addressOf(&quietHashKey));
  VirtualProtect(routine, 5, sealed, &sealed);
  FlushInstructionCache(GetCurrentProcess(), routine, 5);
}

std::uint32_t quietHashKeyCalls() {
  return calls;
}

Key hashKeyAtHostAddress(const char* text) {
  return reinterpret_cast<Key (*)(const char*)>(placed(game::kHashKey))(text);
}

}  // namespace wardrift::sim
