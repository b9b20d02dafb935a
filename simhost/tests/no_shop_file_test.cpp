// Runs from a folder without data\shopping.dat.
#include "simhost/tests/plugin_fixture.h"

namespace wardrift::sim {
namespace {

// With no shop entries to pick from, each slot takes its default, so one re-dress can be compared
// call by call, in order.
TEST_F(PluginInHost, WithoutAShopFileAReDressMakesExactlyTheDefaultHostCalls) {
  load();
  watchedCall();
  ticks(89);
  // The first 89 ticks each record one FindPlayer call; dropping them leaves just what the 90th
  // tick does.
  simState().calls.clear();
  ticks(1);
  auto key = SubstituteHost::keyOf;
  // The order counts: each pair of keys is hashed before the call that uses it.
  std::vector<HostCall> expected{
      findPlayerCall(),  // is the player ready
      findPlayerCall(),  // the re-dress
      hashKeyCall("player_torso"),
      hashKeyCall("torso"),
      setClothingSlotCall(key("player_torso"), key("torso"), 0),
      hashKeyCall("player_legs"),
      hashKeyCall("legs"),
      setClothingSlotCall(key("player_legs"), key("legs"), 2),
      hashKeyCall("foot"),
      hashKeyCall("feet"),
      setClothingSlotCall(key("foot"), key("feet"), 3),
      setClothingSlotCall(0, 0, 13),
      setClothingSlotCall(0, 0, 14),
      setClothingSlotCall(0, 0, 15),
      setClothingSlotCall(0, 0, 16),
      setClothingSlotCall(0, 0, 17),
      rebuildPlayerCall(),
  };
  EXPECT_EQ(simState().calls, expected);
}

}  // namespace
}  // namespace wardrift::sim
