// A re-dress as the player would see it: one line per slot set.
#pragma once

#include <cstdio>
#include <vector>

#include "support/substitute_host.h"

namespace wardrift::sim {

// Prints the SetClothingSlot calls among `calls` as a table of slot, item
// and part, naming the keys by the texts the host hashed.
void printOutfit(std::FILE* out, const std::vector<HostCall>& calls);

}  // namespace wardrift::sim
