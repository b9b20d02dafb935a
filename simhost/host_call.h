// Running host code as the host does: a call into it with chosen registers
// and a stack aligned as the host leaves it, and every register and the
// stack pointer as they came back.
#pragma once

#include <cstdint>

#include "host/host_game.h"

namespace wardrift::sim {

struct Registers {
  std::uint32_t eax, ebx, ecx, edx, esi, edi, ebp;
  bool operator==(const Registers&) const = default;
};

struct HostCallResult {
  Registers registers;     // as the called code returned them
  std::uint32_t espEntry;  // ESP at the called code's first instruction
  bool stackKept;          // ESP after the return equals ESP before the call
};

// Calls `code` with `registers` loaded and ESP at the entry of `code` equal
// to `entryAlignment` modulo 16 (the host keeps only 4-byte alignment).
// Host code may call it again from within.
HostCallResult callHostCode(HostAddress code, const Registers& registers,
                            std::uint32_t entryAlignment = 4);

}  // namespace wardrift::sim
