#include "kits/call_writer.h"

#include <gtest/gtest.h>

#include "kits/x86_code.h"
#include "support/substitute_process.h"

namespace wardrift {
namespace {

using Write = SubstituteProcess::Write;

TEST(CallWriter, WritesTheOpcodeThenTheDisplacementEachOnItsOwn) {
  SubstituteHost host;
  SubstituteProcess process(host);
  writeCall(process, 0x5D2000, 0x10001000);
  // 0x10001000 - (0x5D2000 + 5) = 0x0FA2EFFB
  std::vector<Write> expected{{0x5D2000, {0xE8}}, {0x5D2001, {0xFB, 0xEF, 0xA2, 0x0F}}};
  EXPECT_EQ(process.writes, expected);
}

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
  std::uint8_t bytes[5];
  host.readCode(0x5D2000, bytes, 5);
  EXPECT_EQ(relativeCallTarget(0x5D2000, bytes), 0x401000u);
}

}  // namespace
}  // namespace wardrift
