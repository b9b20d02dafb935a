// The tick hook's machine-code entry, called as the host's code calls it:
// every shape of the handler lists, the order of a pass, the host's ECX and
// EDX at its routine and the routine's EAX back, also past handlers that
// overwrite every register a handler may. Windows on x86 only.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "kits/windows_kits.h"

extern "C" {
std::uint32_t entryTestEcx;
std::uint32_t entryTestEdx;
std::uint32_t entryTestRuns;
void entryTestRoutine();
void entryTestOverwritingHandler() noexcept;
void entryTestNoteOverwrite() noexcept;
}

// The host's routine: notes ECX and EDX, counts its runs, returns 0x1234
// and changes ECX and EDX, as a routine may.
asm(".text\n"
    ".globl _entryTestRoutine\n"
    "_entryTestRoutine:\n\t"
    "movl %ecx, _entryTestEcx\n\t"
    "movl %edx, _entryTestEdx\n\t"
    "incl _entryTestRuns\n\t"
    "movl $0x1234, %eax\n\t"
    "xorl %ecx, %ecx\n\t"
    "xorl %edx, %edx\n\t"
    "ret\n");

// A handler as a compiler may make one: notes its run, then leaves other
// values in EAX, ECX and EDX, which no handler has to keep.
asm(".text\n"
    ".globl _entryTestOverwritingHandler\n"
    "_entryTestOverwritingHandler:\n\t"
    "call _entryTestNoteOverwrite\n\t"
    "movl $0xEEEE0000, %eax\n\t"
    "movl $0xCCCC0000, %ecx\n\t"
    "movl $0xDDDD0000, %edx\n\t"
    "ret\n");

namespace wardrift {
namespace {

std::string passLog;

// Notes its mark and whether the host's routine has run yet.
template <char mark>
void noting() noexcept {
  passLog += mark;
  passLog += static_cast<char>('0' + entryTestRuns);
}

constexpr TickHandler overwriting = &entryTestOverwritingHandler;

// One pass through the entry, with ECX and EDX as a host might leave them.
std::uint32_t passThroughEntry() {
  std::uint32_t eax;
  std::uint32_t ecx = 0xC0C0C0C0, edx = 0xD0D0D0D0;
  asm volatile("call *%[entry]"
               : "=a"(eax), "+c"(ecx), "+d"(edx)
               : [entry] "r"(tickEntryAddress())
               : "memory", "cc");
  return eax;
}

struct ListsCase {
  const char* name;
  std::array<TickHandler, kTickHandlersPerList + 1> before;
  std::array<TickHandler, kTickHandlersPerList + 1> after;
  const char* log;
};

void PrintTo(const ListsCase& c, std::ostream* out) {
  *out << c.name;
}

class TickEntry : public testing::TestWithParam<ListsCase> {
 protected:
  void SetUp() override {
    saved_ = hookedTickPass;
    passLog.clear();
    entryTestEcx = entryTestEdx = entryTestRuns = 0;
  }
  void TearDown() override { hookedTickPass = saved_; }
  TickPass saved_;
};

TEST_P(TickEntry, RunsBeforeHandlersTheHostsRoutineAndAfterHandlersInOrder) {
  hookedTickPass.hostRoutine = reinterpret_cast<HostAddress>(&entryTestRoutine);
  hookedTickPass.before = GetParam().before;
  hookedTickPass.after = GetParam().after;
  EXPECT_EQ(passThroughEntry(), 0x1234u);
  EXPECT_EQ(entryTestEcx, 0xC0C0C0C0u);
  EXPECT_EQ(entryTestEdx, 0xD0D0D0D0u);
  EXPECT_EQ(entryTestRuns, 1u);
  EXPECT_EQ(passLog, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, TickEntry,
    testing::Values(ListsCase{"NoHandlers", {}, {}, ""},
                    ListsCase{"OneAfter", {}, {&noting<'a'>}, "a1"},
                    ListsCase{"TwoAfter", {}, {&noting<'a'>, &noting<'b'>}, "a1b1"},
                    ListsCase{"OneBefore", {&noting<'x'>}, {}, "x0"},
                    ListsCase{"BeforeAndAfter",
                              {&noting<'x'>, &noting<'y'>},
                              {&noting<'a'>, &noting<'b'>, &noting<'c'>, &noting<'d'>},
                              "x0y0a1b1c1d1"},
                    ListsCase{"BeforeOverwritingTheRegisters", {overwriting}, {}, "o0"},
                    ListsCase{"OneAfterOverwritingTheRegisters", {}, {overwriting}, "o1"},
                    ListsCase{"AllOverwritingTheRegisters",
                              {&noting<'x'>, overwriting},
                              {overwriting, overwriting},
                              "x0o0o1o1"}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace wardrift

void entryTestNoteOverwrite() noexcept {
  wardrift::noting<'o'>();
}
