/*
 * Checks that findWatchedCall returns the lowest address in the scan region at which a call of the
 * watched routine starts, or nothing if there is none. Each case lays its own bytes on a fresh
 * host and names the address it expects.
 */
#include "plugin/watched_call_scan.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "host/host_addresses.h"
#include "kits/x86_code.h"
#include "support/substitute_host.h"

namespace wardrift {
namespace {

constexpr HostAddress kRegion = host::kScanRegion;
// Inclusive: the last address at which a call still counts as starting in the region.
constexpr HostAddress kLastByte = kRegion + host::kScanRegionSize - 1;

void putCall(SubstituteHost& host, HostAddress at, HostAddress target) {
  RelativeCall call = relativeCallTo(at, target);
  std::vector<std::uint8_t> bytes(sizeof call);
  std::memcpy(bytes.data(), &call, sizeof call);
  host.putCode(at, bytes);
}

struct ScanCase {
  const char* name;
  // A plain function pointer is enough because the cases' lambdas capture nothing.
  void (*layOut)(SubstituteHost&);
  std::optional<HostAddress> found;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const ScanCase& c, std::ostream* out) {
  *out << c.name;
}

class WatchedCallScan : public testing::TestWithParam<ScanCase> {};

TEST_P(WatchedCallScan, FindsTheFirstCallOfWatchedRoutineThatStartsInTheRegion) {
  SubstituteHost host;
  GetParam().layOut(host);
  EXPECT_EQ(findWatchedCall(host), GetParam().found);
}

// The edge cases turn on where the opcode stands. A call at kRegion - 1 has four of its five bytes
// inside and is not found, while one at the last byte has four outside and is.
INSTANTIATE_TEST_SUITE_P(
    Regions, WatchedCallScan,
    testing::Values(
        ScanCase{"NoCall", [](SubstituteHost&) {}, std::nullopt},
        ScanCase{"TwoCallsTheLowerOne",
                 [](SubstituteHost& h) {
                   // The higher call is laid first, so the result cannot come from the order of
                   // laying.
                   putCall(h, kRegion + 0x300, host::kWatchedRoutine);
                   putCall(h, kRegion + 0x100, host::kWatchedRoutine);
                 },
                 kRegion + 0x100},
        ScanCase{"ACallOfAnotherRoutineIsPassedOver",
                 [](SubstituteHost& h) {
                   // Same opcode, but a target one byte off: the scan has to compare the target
                   // and then carry on to the next call.
                   putCall(h, kRegion + 0x10, host::kWatchedRoutine + 1);
                   putCall(h, kRegion + 0x20, host::kWatchedRoutine);
                 },
                 kRegion + 0x20},
        // Its displacement lies in the four bytes after the region.
        ScanCase{"AtTheRegionsLastByte",
                 [](SubstituteHost& h) { putCall(h, kLastByte, host::kWatchedRoutine); },
                 kLastByte},
        ScanCase{"JustBeforeTheRegion",
                 [](SubstituteHost& h) { putCall(h, kRegion - 1, host::kWatchedRoutine); },
                 std::nullopt},
        ScanCase{"JustAfterTheRegion",
                 [](SubstituteHost& h) { putCall(h, kLastByte + 1, host::kWatchedRoutine); },
                 std::nullopt},
        // Bytes that are not the game's memory are not scanned, whatever they hold.
        ScanCase{"NotTheGamesMemory",
                 [](SubstituteHost& h) {
                   putCall(h, kRegion + 0x100, host::kWatchedRoutine);
                   h.codeIsTheGames = false;
                 },
                 std::nullopt}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace wardrift
