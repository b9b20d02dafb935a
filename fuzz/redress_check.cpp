/*
 * Walks the recorded host calls beside kShuffleSlots, one row per slot-setting call, so that
 * order, number and content are checked in one pass. Other calls are passed over, but the last
 * call of all must be the rebuild.
 */
#include "redress_check.h"

#include "shop_input.h"
#include "shuffle/shuffle_slots.h"

namespace wardrift::fuzz {

void checkRedress(const std::vector<HostCall>& calls, const ClothesCatalogue& catalogue) {
  std::size_t row = 0;
  for (const HostCall& call : calls) {
    if (call.routine != HostCall::Routine::kSetClothingSlot) continue;
    // Checked before the row is used as an index, so a surplus call stops here.
    require(row < kShuffleSlots.size(), "eight slots set");
    const ShuffleSlot& slot = kShuffleSlots[row++];
    require(call.args[3] == slot.slot, "slots set in table order");
    ClothingPick set{call.args[1], call.args[2]};
    ClothingPick fallback{0, 0};
    if (slot.defaultItemName != nullptr) {
      fallback = {SubstituteHost::keyOf(slot.defaultItemName),
                  SubstituteHost::keyOf(slot.defaultPartName)};
    }
    // With an empty list this stays false, and only the default passes.
    bool listed = false;
    for (const ClothingPick& pick : catalogue[slot.slot]) listed = listed || pick == set;
    require(listed || set == fallback, "each slot gets an entry of its list or its default");
  }
  require(row == kShuffleSlots.size(), "eight slots set");
  require(!calls.empty() && calls.back() == SubstituteHost::rebuildPlayerCall(),
          "the player rebuilt last");
}

}  // namespace wardrift::fuzz
