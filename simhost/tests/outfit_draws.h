// Outfits drawn in a process of their own: a fresh load of the plug-in, a
// fresh seed.
#pragma once

#include <string>

namespace wardrift::sim {

// In this process: lays out the host with the item list `items` (or the
// items.txt beside this program when null), loads the plug-in (`plugin`, or
// the one beside this program when null), makes three re-dresses and prints
// each SetClothingSlot as "slot item part", one a line. The exit status.
int drawOutfitsHere(const char* plugin, const char* items);

// Runs this program with --draw-outfits and returns what it printed.
std::string outfitsDrawnByAnotherProcess();

}  // namespace wardrift::sim
