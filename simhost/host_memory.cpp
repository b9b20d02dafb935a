/*
 * Reserves the host's address range inside this executable and fills it through plain addresses.
 * Memory is opened first, then written with the put functions, and pages that hold code are sealed
 * last, because opening takes away the right to execute. A write to a sealed page faults unless
 * its protection is changed first.
 */
#include "simhost/host_memory.h"

#include <windows.h>

#include <cstring>

// Two steps are needed: # does not expand its operand, so one macro alone would hand the assembler
// the macro's name instead of its value.
#define WARDRIFT_TEXT(x) #x
#define WARDRIFT_VALUE_TEXT(x) WARDRIFT_TEXT(x)

// Uninitialised ("b"), so the file stays small; the linker places the section
// at its begin and the program's own code after it.
asm(".section .hostmem,\"bw\"\n"
    ".space " WARDRIFT_VALUE_TEXT(WARDRIFT_SIM_MEMORY_END) " - " WARDRIFT_VALUE_TEXT(
        WARDRIFT_SIM_MEMORY_BEGIN) "\n"
                                   ".text\n");

namespace wardrift::sim {
namespace {

void* pointerTo(HostAddress address) {
  return reinterpret_cast<void*>(address);
}

void putInstruction(std::uint8_t opcode, HostAddress at, HostAddress target) {
  // Counted from the end of the 5-byte instruction: from 0x401000 to 0x401100 it is 0xFB, stored
  // low byte first. A target further down wraps around, which the processor undoes.
  std::uint32_t displacement = target - (at + 5);
  std::vector<std::uint8_t> bytes{opcode};
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(displacement >> (8 * i)));
  putBytes(at, bytes);
}

}  // namespace

void openHostMemory() {
  DWORD old;
  VirtualProtect(pointerTo(kHostMemoryBegin), kHostMemoryEnd - kHostMemoryBegin, PAGE_READWRITE,
                 &old);
}

void sealCode(HostAddress begin, HostAddress end) {
  // Protection covers whole pages, so data sharing a page with the code becomes read-only too.
  begin = pageStart(begin);
  end = pageEnd(end);
  DWORD old;
  VirtualProtect(pointerTo(begin), end - begin, PAGE_EXECUTE_READ, &old);
  FlushInstructionCache(GetCurrentProcess(), pointerTo(begin), end - begin);
}

void putBytes(HostAddress at, const std::vector<std::uint8_t>& bytes) {
  std::memcpy(pointerTo(at), bytes.data(), bytes.size());
}

void putU32(HostAddress at, std::uint32_t value) {
  std::memcpy(pointerTo(at), &value, 4);
}
void putU16(HostAddress at, std::uint16_t value) {
  std::memcpy(pointerTo(at), &value, 2);
}

std::uint32_t readU32(HostAddress at) {
  std::uint32_t value;
  std::memcpy(&value, pointerTo(at), 4);
  return value;
}

std::vector<std::uint8_t> readBytes(HostAddress at, std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  std::memcpy(bytes.data(), pointerTo(at), size);
  return bytes;
}

void putCall(HostAddress at, HostAddress target) {
  putInstruction(0xE8, at, target);
}
void putJump(HostAddress at, HostAddress target) {
  putInstruction(0xE9, at, target);
}

}  // namespace wardrift::sim
