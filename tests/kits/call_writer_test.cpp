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
  bool atomic;     // whether only the displacement changes, in one step
};

void PrintTo(const WriteCase& c, std::ostream* out) {
  *out << c.name;
}

class CallWriterAt : public testing::TestWithParam<WriteCase> {};

TEST_P(CallWriterAt, ChangesAStandingCallInOneStepWhereTheBytesAllowIt) {
  const WriteCase& c = GetParam();
  SubstituteHost host;
  SubstituteProcess process(host);
  if (c.callThere) host.putCode(c.at, {0xE8, 0x11, 0x22, 0x33, 0x44});
  writeCall(process, c.at, 0x10001000);

  RelativeCall call = relativeCallTo(c.at, 0x10001000);
  std::vector<std::uint8_t> displacement(4);
  std::memcpy(displacement.data(), &call.displacement, 4);
  std::vector<Write> expected{{c.at + 1, displacement, true}};
  if (!c.atomic) expected = {{c.at, {0xE8}}, {c.at + 1, displacement}};
  EXPECT_EQ(process.writes, expected);
  EXPECT_EQ(relativeCallTarget(c.at, bytesAt(host, c.at).data()), 0x10001000u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CallWriterAt,
    testing::Values(
        // The displacement's 4 bytes at an address that is a multiple of 4.
        WriteCase{"CallWithAlignedDisplacement", 0x5D2003, true, true},
        // Inside one aligned 8 bytes: a compare-exchange of those 8.
        WriteCase{"CallWithDisplacementInsideEightBytes", 0x5D2001, true, true},
        WriteCase{"CallWithDisplacementEndingAnEightBytes", 0x5D2003 + 0x100, true, true},
        // Across two aligned 8 bytes: written as E8, then the displacement.
        WriteCase{"CallWithDisplacementAcrossEightBytes", 0x5D2004, true, false},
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
