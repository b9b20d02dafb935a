#include "simhost/host_call.h"

#include <cstddef>

namespace {

struct Harness {
  std::uint32_t target;
  std::uint32_t espBeforeMod16;
  wardrift::sim::Registers in;
  wardrift::sim::Registers out;
  std::uint32_t espBefore;
  std::uint32_t espAfter;
  std::uint32_t savedEsp;
};

}  // namespace

extern "C" Harness simHarness;
extern "C" void simCallHostCode();
Harness simHarness;

static_assert(offsetof(Harness, in) == 8 && offsetof(Harness, out) == 36 &&
              offsetof(Harness, espBefore) == 64 && offsetof(Harness, espAfter) == 68 &&
              offsetof(Harness, savedEsp) == 72);

// Saves our callee-saved registers, moves to a stack of the chosen alignment,
// loads the registers, calls, stores what came back, and returns.
asm(".intel_syntax noprefix\n"
    ".text\n"
    ".globl _simCallHostCode\n"
    "_simCallHostCode:\n"
    "  push ebp\n"
    "  push ebx\n"
    "  push esi\n"
    "  push edi\n"
    "  mov [_simHarness+72], esp\n"
    "  mov eax, esp\n"
    "  and eax, -16\n"
    "  sub eax, 256\n"
    "  add eax, [_simHarness+4]\n"
    "  mov esp, eax\n"
    "  mov [_simHarness+64], esp\n"
    "  mov ebx, [_simHarness+12]\n"
    "  mov ecx, [_simHarness+16]\n"
    "  mov edx, [_simHarness+20]\n"
    "  mov esi, [_simHarness+24]\n"
    "  mov edi, [_simHarness+28]\n"
    "  mov ebp, [_simHarness+32]\n"
    "  mov eax, [_simHarness+8]\n"
    "  call dword ptr [_simHarness]\n"
    "  mov [_simHarness+36], eax\n"
    "  mov [_simHarness+40], ebx\n"
    "  mov [_simHarness+44], ecx\n"
    "  mov [_simHarness+48], edx\n"
    "  mov [_simHarness+52], esi\n"
    "  mov [_simHarness+56], edi\n"
    "  mov [_simHarness+60], ebp\n"
    "  mov [_simHarness+68], esp\n"
    "  mov esp, [_simHarness+72]\n"
    "  pop edi\n"
    "  pop esi\n"
    "  pop ebx\n"
    "  pop ebp\n"
    "  ret\n"
    ".att_syntax\n");

namespace wardrift::sim {

HostCallResult callHostCode(HostAddress code, const Registers& registers,
                            std::uint32_t entryAlignment) {
  // A call made from within the call below would overwrite its state.
  Harness outer = simHarness;
  simHarness.target = code;
  // The call pushes 4 bytes: ESP before it is 4 above ESP at the entry.
  simHarness.espBeforeMod16 = (entryAlignment + 4) & 15;
  simHarness.in = registers;
  simCallHostCode();
  HostCallResult result{simHarness.out, simHarness.espBefore - 4,
                        simHarness.espAfter == simHarness.espBefore};
  simHarness = outer;
  return result;
}

}  // namespace wardrift::sim
