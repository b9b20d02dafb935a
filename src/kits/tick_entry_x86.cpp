// The x86 side of the tick hook: the entry that the hooked call reaches.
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
// adds nothing on the host's stack but its own pushes and realigns nothing.
// The common pass, no before-handler and at most one after-handler (the
// plug-in's), is straight code: the host's routine, called with ECX and EDX
// as the host set them; the after-handler, which tests its count first; the
// routine's EAX back to the host. The tests read only memory, so no register
// the routine gets is touched. Any other lists take the loops below, which
// keep ECX and EDX for the routine across the before-handlers.
// GCC does not promise extended asm in a naked function (only basic asm), so
// the operands are kept to memory and immediates, which need no register or
// frame; TickEntry.RunsBeforeHandlersTheHostsRoutineAndAfterHandlersInOrder
// (tests/kits/tick_entry_x86_test.cpp) pins the code it makes.
extern "C" __attribute__((naked)) void wardriftTickEntry() {
  asm("cmpl $0, %[firstBefore]\n\t"
      "jne 3f\n\t"
      "cmpl $0, %[secondAfter]\n\t"
      "jne 6f\n\t"
      "call *%[hostRoutine]\n\t"
      "cmpl $0, %[firstAfter]\n\t"
      "je 7f\n\t"
      "pushl %%eax\n\t"
      "call *%[firstAfter]\n\t"
      "popl %%eax\n"
      "7:\n\t"
      "ret\n"
      // Before-handlers: ECX and EDX kept for the host's routine.
      "3:\n\t"
      "pushl %%ecx\n\t"
      "pushl %%edx\n\t"
      "pushl %%esi\n\t"
      "movl %[before], %%esi\n" WARDRIFT_RUN_HANDLERS("5f")
      "5:\n\t"
      "popl %%esi\n\t"
      "popl %%edx\n\t"
      "popl %%ecx\n"
      // The host's routine, then every after-handler.
      "6:\n\t"
      "call *%[hostRoutine]\n\t"
      "pushl %%eax\n\t"
      "pushl %%esi\n\t"
      "movl %[after], %%esi\n" WARDRIFT_RUN_HANDLERS("4f")
      "4:\n\t"
      "popl %%esi\n\t"
      "popl %%eax\n\t"
      "ret"
      :
      : [firstBefore] "m"(hookedTickPass.before[0]), [firstAfter] "m"(hookedTickPass.after[0]),
        [secondAfter] "m"(hookedTickPass.after[1]), [hostRoutine] "m"(hookedTickPass.hostRoutine),
        [before] "i"(&hookedTickPass.before[0]), [after] "i"(&hookedTickPass.after[0]));
}

#undef WARDRIFT_RUN_HANDLERS

}  // namespace

HostAddress tickEntryAddress() {
  return reinterpret_cast<HostAddress>(&wardriftTickEntry);
}

}  // namespace wardrift
