// A re-dress: a random outfit for the player from the shop file's catalogue.
#pragma once

#include <random>

#include "catalogue/clothes_catalogue.h"
#include "host/host_game.h"
#include "shuffle/outfit_random.h"

namespace wardrift {

// Reads the catalogue, draws one outcome for each shuffled slot, sets the
// eight slots and rebuilds the player. Any failure (memory exhausted, no seed)
// ends it before the first slot is set; nothing escapes to the caller.
void redressPlayer(HostGame& host, OutfitRandom& random) noexcept;

// The re-dress once the catalogue is read: one outcome drawn per shuffled
// slot, the eight dressing calls in table order, then the rebuild.
void dressPlayer(HostGame& host, HostAddress player, HostAddress clothingDesc,
                 const ClothesCatalogue& catalogue, std::mt19937& engine) noexcept;

}  // namespace wardrift
