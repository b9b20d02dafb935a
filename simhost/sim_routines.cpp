/*
 * Records the calls made to the host's routines. installRoutines writes jumps at the host
 * addresses; all but WatchedRoutine's lead to assembly stubs, which save registers into globals
 * before compiled code can change them, then jump on to a C++ function that returns straight to
 * the caller. Those functions write to the one SimState, while WatchedRoutine is assembly
 * throughout and uses simWatched. The builders at the end make HostCall values of the same form,
 * for comparison with the recorded ones.
 */
#include "simhost/sim_routines.h"

#include <cstdio>

#include "simhost/game_map.h"
#include "simhost/host_memory.h"

extern "C" wardrift::sim::WatchedRoutineRecord simWatched;
wardrift::sim::WatchedRoutineRecord simWatched;

// WatchedRoutine: takes ECX, no stack arguments; notes ECX and ESP, and
// leaves a chosen value in every register.
extern "C" void simWatchedRoutine();
// The offsets follow the fields of WatchedRoutineRecord: ecxSeen, espSeen and runs at 0, 4 and 8,
// then leaves from 12 on. Reordering that struct or Registers needs the same change here. ECX is
// saved before it is overwritten, and ESP is noted while it still points at the return address.
asm(".intel_syntax noprefix\n"
    ".text\n"
    ".globl _simWatchedRoutine\n"
    "_simWatchedRoutine:\n"
    "  mov [_simWatched+0], ecx\n"
    "  mov [_simWatched+4], esp\n"
    "  inc dword ptr [_simWatched+8]\n"
    "  mov eax, [_simWatched+12]\n"
    "  mov ebx, [_simWatched+16]\n"
    "  mov ecx, [_simWatched+20]\n"
    "  mov edx, [_simWatched+24]\n"
    "  mov esi, [_simWatched+28]\n"
    "  mov edi, [_simWatched+32]\n"
    "  mov ebp, [_simWatched+36]\n"
    "  ret\n"
    ".att_syntax\n");

using wardrift::HostAddress;
using wardrift::HostCall;
using wardrift::Key;
using wardrift::sim::kHostTickResultBase;
using wardrift::sim::kPlayer;
using wardrift::sim::simState;

// The routines' functions, each entered through a stub that notes ESP.
extern "C" {
std::uint32_t simEntryEsp;

__attribute__((used)) HostAddress simFindPlayer(std::int32_t which) {
  // The return address takes four bytes: a caller with ESP at 0x1000 before the call arrives with
  // 0xFFC, which gives 12.
  simState().entryStackResidues.insert(simEntryEsp & 15);
  simState().calls.push_back(
      {HostCall::Routine::kFindPlayer, {}, {static_cast<std::uint32_t>(which)}});
  return simState().playerPresent ? kPlayer : 0;
}

__attribute__((used)) Key simHashKey(const char* text) {
  simState().entryStackResidues.insert(simEntryEsp & 15);
  simState().calls.push_back(wardrift::sim::hashKeyCall(text));
  Key key = wardrift::SubstituteHost::keyOf(text);
  // Lets nameOf turn the key back into text. If two texts share a key, the later one replaces the
  // earlier.
  simState().names[key] = text;
  return key;
}

// thiscall: the descriptor in ECX, the routine removes its three arguments.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wattributes"
__attribute__((used, thiscall)) void simSetClothingSlot(HostAddress desc, Key item, Key part,
                                                        std::uint32_t slot) {
  simState().entryStackResidues.insert(simEntryEsp & 15);
  simState().calls.push_back({HostCall::Routine::kSetClothingSlot, {}, {desc, item, part, slot}});
}
#pragma GCC diagnostic pop

__attribute__((used)) void simRebuildPlayer(HostAddress player, std::uint32_t zero) {
  simState().entryStackResidues.insert(simEntryEsp & 15);
  simState().calls.push_back({HostCall::Routine::kRebuildPlayer, {}, {player, zero}});
  // The call is recorded first, so any calls that duringRebuild makes come after it in the list.
  if (simState().duringRebuild) simState().duringRebuild();
}

std::uint32_t simTickEcx;
std::uint32_t simTickEdx;

__attribute__((used)) std::uint32_t simHostTick() {
  simState().tickEcx = simTickEcx;
  simState().tickEdx = simTickEdx;
  return kHostTickResultBase + ++simState().hostTicks;
}

void simHostTickEntry();

void simFindPlayerEntry();
void simHashKeyEntry();
void simSetClothingSlotEntry();
void simRebuildPlayerEntry();
}

// Jumping instead of calling leaves the return address and stack arguments where the target
// expects them. No general register changes, so ECX still holds the descriptor when
// simSetClothingSlot starts.
#define SIM_ENTRY(name)         \
  ".globl _" #name              \
  "Entry\n"                     \
  "_" #name                     \
  "Entry:\n"                    \
  "  mov [_simEntryEsp], esp\n" \
  "  jmp _" #name "\n"

// The host's tick routine notes the ECX and EDX it was called with.
asm(".intel_syntax noprefix\n"
    ".text\n"
    ".globl _simHostTickEntry\n"
    "_simHostTickEntry:\n"
    "  mov [_simTickEcx], ecx\n"
    "  mov [_simTickEdx], edx\n"
    "  jmp _simHostTick\n"
    ".att_syntax\n");

asm(".intel_syntax noprefix\n"
    ".text\n" SIM_ENTRY(simFindPlayer) SIM_ENTRY(simHashKey) SIM_ENTRY(simSetClothingSlot)
        SIM_ENTRY(simRebuildPlayer) ".att_syntax\n");

namespace wardrift::sim {
namespace {

SimState state;

}  // namespace

SimState& simState() {
  return state;
}
WatchedRoutineRecord& watchedRoutine() {
  return simWatched;
}

void installRoutines() {
  putJump(placed(game::kFindPlayer), addressOf(&simFindPlayerEntry));
  putJump(placed(game::kHashKey), addressOf(&simHashKeyEntry));
  putJump(placed(game::kSetClothingSlot), addressOf(&simSetClothingSlotEntry));
  putJump(placed(game::kRebuildPlayer), addressOf(&simRebuildPlayerEntry));
  putJump(placed(game::kWatchedRoutine), addressOf(&simWatchedRoutine));
  putJump(kHostTickRoutine, addressOf(&simHostTickEntry));
}

// Zero is answered before the lookup, so it gives a dash even if some text hashed to it. An
// unknown key of 0x1F gives 0x1f.
std::string nameOf(Key key) {
  if (key == 0) return "-";
  auto found = state.names.find(key);
  if (found != state.names.end()) return found->second;
  char hex[16];
  std::snprintf(hex, sizeof hex, "%#x", key);
  return hex;
}

HostCall findPlayerCall() {
  // This is -1 as simFindPlayer records it, after the cast to unsigned.
  return {HostCall::Routine::kFindPlayer, {}, {0xFFFFFFFF}};
}
HostCall hashKeyCall(const std::string& text) {
  return {HostCall::Routine::kHashKey, text, {}};
}
HostCall setClothingSlotCall(Key item, Key part, std::uint32_t slot) {
  return {HostCall::Routine::kSetClothingSlot, {}, {kClothingDesc, item, part, slot}};
}
HostCall rebuildPlayerCall() {
  return {HostCall::Routine::kRebuildPlayer, {}, {kPlayer, 0}};
}

}  // namespace wardrift::sim
