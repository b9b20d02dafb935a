#include "kits/call_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kits/x86_code.h"
#include "support/substitute_process.h"

namespace wardrift {
namespace {

using Write = SubstituteProcess::Write;

std::vector<std::uint8_t> bytesAt(SubstituteHost& host, HostAddress at) {
  std::vector<std::uint8_t> bytes(5);
  host.readCode(at, bytes.data(), bytes.size());
  return bytes;
}

struct WriteCase {
  const char* name;
  HostAddress at;
  bool callThere;  // whether the 5 bytes already hold a call
  bool parked;     // whether the displacement crosses an aligned 8 bytes
};

void PrintTo(const WriteCase& c, std::ostream* out) {
  *out << c.name;
}

class CallWriterAt : public testing::TestWithParam<WriteCase> {};

TEST_P(CallWriterAt, ChangesAStandingCallWithTheStoresNoThreadSeesHalfDone) {
  const WriteCase& c = GetParam();
  SubstituteHost host;
  SubstituteProcess process(host);
  if (c.callThere) host.putCode(c.at, {0xE8, 0x11, 0x22, 0x33, 0x44});
  writeCall(process, c.at, 0x10001000);

  RelativeCall call = relativeCallTo(c.at, 0x10001000);
  std::vector<std::uint8_t> d(4);
  std::memcpy(d.data(), &call.displacement, 4);
  std::vector<Write> expected;
  if (!c.callThere) {
    expected = {{c.at, {0xE8}}, {c.at + 1, d}};
  } else if (c.parked) {
    expected = {
        {c.at, {0xEB, 0xFE}, true}, {c.at + 2, {d[1], d[2], d[3]}}, {c.at, {0xE8, d[0]}, true}};
  } else {
    expected = {{c.at + 1, d, true}};
  }
  EXPECT_EQ(process.writes, expected);
  EXPECT_EQ(relativeCallTarget(c.at, bytesAt(host, c.at).data()), 0x10001000u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CallWriterAt,
    testing::Values(
        // The displacement's 4 bytes at an address that is a multiple of 4.
        WriteCase{"CallWithAlignedDisplacement", 0x5D2003, true, false},
        // Inside one aligned 8 bytes: one store of those 8.
        WriteCase{"CallWithDisplacementInsideEightBytes", 0x5D2001, true, false},
        WriteCase{"CallWithDisplacementEndingAnEightBytes", 0x5D2003 + 0x100, true, false},
        // Across two aligned 8 bytes, a cache line's end, a page's end: parked.
        WriteCase{"CallWithDisplacementAcrossEightBytes", 0x5D2004, true, true},
        WriteCase{"CallWithDisplacementAcrossACacheLine", 0x5D203E, true, true},
        WriteCase{"CallWithDisplacementAcrossAPage", 0x5D2FFD, true, true},
        // No call there yet: both parts are written.
        WriteCase{"NoCallThere", 0x5D2001, false, false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(CallWriter, AddsTheLoadAddressDifferenceToTheAddressItWrites) {
  SubstituteHost host;
  SubstituteProcess process(host);
  process.difference = 0x10000;
  writeCall(process, 0x5D2000, 0x5E2010);
  // Written at 0x5E2000, so the call reaches 0x5E2010 from there: displacement 0x0B.
  std::vector<Write> expected{{0x5E2000, {0xE8}}, {0x5E2001, {0x0B, 0x00, 0x00, 0x00}}};
  EXPECT_EQ(process.writes, expected);
}

TEST(CallWriter, ComputesTheDisplacementModulo2To32ForABackwardCall) {
  SubstituteHost host;
  SubstituteProcess process(host);
  writeCall(process, 0x5D2000, 0x401000);
  EXPECT_EQ(relativeCallTarget(0x5D2000, bytesAt(host, 0x5D2000).data()), 0x401000u);
}

TEST(CallWriter, WritesNothingWhereTheBytesAreNotTheGamesMemory) {
  SubstituteHost host;
  SubstituteProcess process(host);
  host.codeIsTheGames = false;
  writeCall(process, 0x5D2000, 0x401000);
  EXPECT_TRUE(process.writes.empty());
}

}  // namespace
}  // namespace wardrift
