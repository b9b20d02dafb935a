// The host calls with which a re-dress dresses the player when every list
// of the catalogue is empty: the named defaults of slots 0, 2 and 3, the
// empty pair for slots 13 to 17, then the rebuild.
#pragma once

#include <vector>

#include "support/substitute_host.h"

namespace wardrift::testing_support {

inline std::vector<HostCall> defaultDressingCalls() {
  using S = SubstituteHost;
  return {
      S::hashKeyCall("player_torso"),
      S::hashKeyCall("torso"),
      S::setClothingSlotCall(S::keyOf("player_torso"), S::keyOf("torso"), 0),
      S::hashKeyCall("player_legs"),
      S::hashKeyCall("legs"),
      S::setClothingSlotCall(S::keyOf("player_legs"), S::keyOf("legs"), 2),
      S::hashKeyCall("foot"),
      S::hashKeyCall("feet"),
      S::setClothingSlotCall(S::keyOf("foot"), S::keyOf("feet"), 3),
      S::setClothingSlotCall(0, 0, 13),
      S::setClothingSlotCall(0, 0, 14),
      S::setClothingSlotCall(0, 0, 15),
      S::setClothingSlotCall(0, 0, 16),
      S::setClothingSlotCall(0, 0, 17),
      S::rebuildPlayerCall(),
  };
}

}  // namespace wardrift::testing_support
