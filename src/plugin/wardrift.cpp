// The plug-in object: its constructor, run while the host loads the library,
// is the plug-in's whole start-up.
//
// Stack alignment: host code and the loader keep the stack aligned to 4
// bytes only, while the plug-in is compiled for GCC's 16. The two entries
// below that lead into our work realign once, on the way in
// (force_align_arg_pointer); everything they reach may then assume 16. The
// machine-code entries (the tick entry, onWatchedRoutine) need no alignment,
// and the tick handler's idle test runs before any realignment. At the end
// of the process the tick event's destructor puts the host's call back
// through the call writer, which needs no more than the 4 bytes the runtime
// gives it (this build uses no SSE).
#include "host/real_host_game.h"
#include "kits/windows_kits.h"
#include "plugin/on_watched_routine.h"
#include "plugin/process_claim.h"
#include "plugin/redress_trigger.h"
#include "plugin/start_up.h"
#include "shuffle/outfit_random.h"

namespace wardrift {
namespace {

__attribute__((force_align_arg_pointer, noinline)) void countingTickInGame() noexcept {
  countReadyTick(realHost(), outfitRandom());
}

// Runs under the loader lock: starts no thread, loads nothing, waits for
// nothing. A second copy of Wardrift in the process does nothing at all; in a
// program that is not the game nothing at all happens either (no pin, no
// claim left). The library is pinned before it writes anything that leads
// into it.
__attribute__((force_align_arg_pointer, noinline)) void startUpInGame() noexcept {
  void* claim = takeProcessClaim();
  if (claim == nullptr) return;
  rememberExecutablePath();
  if (!startUp(realHost(), hostProcess(), tickEvent(),
               reinterpret_cast<HostAddress>(&onWatchedRoutine), &onTick<&countingTickInGame>,
               &pinThisLibrary)) {
    dropProcessClaim(claim);
  }
}

class Wardrift {
 public:
  Wardrift() noexcept { startUpInGame(); }
};

Wardrift wardrift;

}  // namespace
}  // namespace wardrift
