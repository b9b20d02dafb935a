/*
 * Points one call site at an entry that counts each pass and goes on to the former target, and
 * puts the call back when the DLL is unloaded. hookTickSite saves the standing call and its target
 * before it writes its own, since tickEntry calls through calledBefore. The state is one set of
 * globals, so the module serves a single site.
 */
#include "simhost/tests/tick_hooker.h"

#include <windows.h>

#include <cstring>

#include "kits/x86_code.h"

namespace {

using wardrift::RelativeCall;

std::uint32_t hookedSite = 0;
TickUnhooking unhookingWay = TickUnhooking::kCareful;
RelativeCall savedCall{};
std::uint32_t (*calledBefore)() = nullptr;
std::uint32_t passes = 0;

// Realigns the stack, which the host may leave aligned to only four bytes.
__attribute__((force_align_arg_pointer)) std::uint32_t tickEntry() {
  ++passes;
  return calledBefore();
}

RelativeCall standingCall() {
  RelativeCall call;
  std::memcpy(&call, reinterpret_cast<const void*>(hookedSite), sizeof call);
  return call;
}

void putCall(const RelativeCall& call) {
  DWORD old;
  auto* site = reinterpret_cast<void*>(hookedSite);
  VirtualProtect(site, sizeof call, PAGE_EXECUTE_READWRITE, &old);
  std::memcpy(site, &call, sizeof call);
  // The last argument may not be null, so old is reused.
  VirtualProtect(site, sizeof call, old, &old);
  FlushInstructionCache(GetCurrentProcess(), site, sizeof call);
}

std::uint32_t entryAddress() {
  return reinterpret_cast<std::uint32_t>(&tickEntry);
}

}  // namespace

extern "C" __declspec(dllexport) void hookTickSite(std::uint32_t site, TickUnhooking unhooking) {
  hookedSite = site;
  unhookingWay = unhooking;
  savedCall = standingCall();
  calledBefore = reinterpret_cast<std::uint32_t (*)()>(
      *wardrift::relativeCallTarget(site, reinterpret_cast<const std::uint8_t*>(&savedCall)));
  putCall(wardrift::relativeCallTo(site, entryAddress()));
}

extern "C" __declspec(dllexport) std::uint32_t hookedPasses() {
  return passes;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  // A site of 0 means that nothing was hooked, so there is no saved call to put back.
  if (reason != DLL_PROCESS_DETACH || hookedSite == 0) return TRUE;
  RelativeCall now = standingCall();
  bool callsOurEntry =
      wardrift::relativeCallTarget(hookedSite, reinterpret_cast<const std::uint8_t*>(&now)) ==
      entryAddress();
  if (unhookingWay == TickUnhooking::kPlain || callsOurEntry) putCall(savedCall);
  return TRUE;
}
