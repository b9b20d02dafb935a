// One re-dress's draw: an outcome for each shuffled slot, in table order.
// The plug-in dresses the player with it; the catalogue tool writes the
// outfits it gives, so both draw alike.
#pragma once

#include <random>

#include "catalogue/clothes_catalogue.h"
#include "host/host_game.h"
#include "shuffle/shuffle_slots.h"
#include "shuffle/slot_outcome.h"

namespace wardrift {

// Draws each row's index from `engine`, takes its outcome (asking `host`
// for a named default's keys) and hands it to `take(row, pick)` before the
// next row is drawn.
template <class Take>
void drawOutcomes(const ClothesCatalogue& catalogue, HostGame& host, std::mt19937& engine,
                  Take&& take) {
  for (const ShuffleSlot& row : kShuffleSlots) {
    const PickList& list = catalogue[row.slot];
    std::uint32_t index = chooseIndex(row, static_cast<std::uint32_t>(list.size()), engine);
    take(row, outcomeOf(row, list, index, host));
  }
}

}  // namespace wardrift
