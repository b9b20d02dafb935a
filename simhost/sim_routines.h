// The simulated host's routines at the host's fixed addresses: each a jump
// to a recording function here with the host routine's own argument passing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "simhost/host_call.h"
#include "simhost/placement.h"
#include "support/substitute_host.h"

namespace wardrift::sim {

// The simulated host's own places in host memory.
inline constexpr HostAddress kPlayer = placed(0x900000);
inline constexpr HostAddress kPlayerData = placed(0x901000);
inline constexpr HostAddress kClothingDesc = placed(0x902000);
inline constexpr HostAddress kHostTickRoutine = placed(0x540000);  // what the tick site calls
inline constexpr std::uint32_t kHostTickResultBase = 0x7000;

// What WatchedRoutine saw and what it leaves in the registers: all of them,
// callee-saved ones too, so host code reaches it only through callHostCode.
struct WatchedRoutineRecord {
  std::uint32_t ecxSeen;
  std::uint32_t espSeen;
  std::uint32_t runs;
  Registers leaves;
};

struct SimState {
  std::vector<HostCall> calls;       // FindPlayer, HashKey, SetClothingSlot, RebuildPlayer
  std::map<Key, std::string> names;  // every text HashKey was given
  bool playerPresent = true;         // what FindPlayer(-1) finds
  std::uint32_t hostTicks = 0;       // runs of the host's own tick routine
  std::uint32_t tickEcx = 0;         // ECX and EDX as its last run found them
  std::uint32_t tickEdx = 0;
  // ESP modulo 16 at the entry of every host routine called: 12 when the
  // caller keeps its stack aligned to 16, as SSE code of GCC needs.
  std::set<std::uint32_t> entryStackResidues;
  // Run inside RebuildPlayer, when set: the host doing more on that thread.
  std::function<void()> duringRebuild;
};

SimState& simState();
WatchedRoutineRecord& watchedRoutine();

// Writes the routines' jumps at their fixed addresses.
void installRoutines();

// The name HashKey was given for `key`; "-" for 0, the key in hex if unknown.
std::string nameOf(Key key);

// Host calls as the simulated host records them.
HostCall findPlayerCall();
HostCall hashKeyCall(const std::string& text);
HostCall setClothingSlotCall(Key item, Key part, std::uint32_t slot);
HostCall rebuildPlayerCall();

}  // namespace wardrift::sim
