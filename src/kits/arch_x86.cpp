// The x86 side of the tick hook: the entry that the hooked call reaches, and
// calls of host routines.
#include "kits/windows_kits.h"

namespace wardrift {

constinit TickPass hookedTickPass;

namespace {

// Runs the handlers of one list, from ESI on; keeps EBX, EDI and EBP, as every
// handler does.
#define WARDRIFT_RUN_HANDLERS(done) \
  "1:\n\t"                          \
  "movl (%%esi), %%eax\n\t"         \
  "testl %%eax, %%eax\n\t"          \
  "jz " done                        \
  "\n\t"                            \
  "call *%%eax\n\t"                 \
  "addl $4, %%esi\n\t"              \
  "jmp 1b\n"

// The hooked call's entry: one pass of the tick event in machine code. It
// adds nothing on the host's stack but its own pushes and realigns nothing:
// on an idle pass it calls the host's routine, with ECX and EDX as the host
// set them, and each after-handler, which tests its count first, then gives
// the host the routine's EAX back. The before-list is run only when it has
// handlers, keeping ECX and EDX for the routine.
extern "C" __attribute__((naked)) void wardriftTickEntry() {
  asm("cmpl $0, %[firstBefore]\n\t"
      "jne 3f\n"
      "2:\n\t"
      "call *%[hostRoutine]\n\t"
      "pushl %%eax\n\t"
      "pushl %%esi\n\t"
      "movl %[after], %%esi\n" WARDRIFT_RUN_HANDLERS("4f")
      "4:\n\t"
      "popl %%esi\n\t"
      "popl %%eax\n\t"
      "ret\n"
      "3:\n\t"
      "pushl %%ecx\n\t"
      "pushl %%edx\n\t"
      "pushl %%esi\n\t"
      "movl %[before], %%esi\n" WARDRIFT_RUN_HANDLERS("5f")
      "5:\n\t"
      "popl %%esi\n\t"
      "popl %%edx\n\t"
      "popl %%ecx\n\t"
      "jmp 2b"
      :
      : [firstBefore] "m"(hookedTickPass.before[0]), [hostRoutine] "m"(hookedTickPass.hostRoutine),
        [before] "i"(&hookedTickPass.before[0]), [after] "i"(&hookedTickPass.after[0]));
}

#undef WARDRIFT_RUN_HANDLERS

}  // namespace

HostAddress tickEntryAddress() {
  return reinterpret_cast<HostAddress>(&wardriftTickEntry);
}

std::uint32_t callRoutineAt(HostAddress address) {
  return reinterpret_cast<std::uint32_t (*)()>(address)();
}

}  // namespace wardrift
