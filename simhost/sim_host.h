// Laying out the simulated host: build signature, routines, scan region, tick
// site, item table and player at the host's fixed addresses.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/host_game.h"
#include "simhost/game_map.h"

namespace wardrift::sim {

// What the scan region holds, besides a call at +0x10 to a routine that is
// not WatchedRoutine.
enum class ScanLayout {
  kOneCall,                // the watched call at +0x200
  kTwoCalls,               // watched calls at +0x100 and +0x300
  kCallAtLastByte,         // the watched call starting at the region's last byte
  kCallInsideInstruction,  // E8 and displacement inside a mov, then a real call at +0x300
  kNoCall,                 // no call of WatchedRoutine at all
  // The watched call's displacement runs from the region's first page onto
  // the next, the two of different protections, one as sealed: the second
  // made readable, writable and executable (an image's page then reads as
  // execute and write-copy, as every write leaves it), the second or the
  // first made read-only (neither executable nor writable; a watched call
  // there is not for running).
  kCallAcrossPages,
  kCallOntoAReadOnlyPage,
  kCallFromAReadOnlyPage,
};

enum class TickSiteLayout { kCall, kNotACall };

using ItemList = std::vector<std::pair<std::string, std::uint8_t>>;  // name, flag

struct HostLayout {
  std::uint32_t signature = game::kBuild1001Signature;
  ScanLayout scan = ScanLayout::kOneCall;
  TickSiteLayout tickSite = TickSiteLayout::kCall;
  ItemList items;
};

void layOutHost(const HostLayout& layout);

// Writes the item table and its count; the table's memory stays writable, so
// a program may put in another table after the load.
void layOutItemTable(const ItemList& items);

// Where the host runs its watched call: the instruction the scan should
// redirect, or, with no such call, one that calls WatchedRoutine all the same.
HostAddress watchedCallSite(ScanLayout layout);
// The first byte the scan should redirect; 0 when there is none.
HostAddress expectedRedirect(ScanLayout layout);
// A later call of WatchedRoutine in the region that must stay as it is; 0 if none.
HostAddress untouchedCall(ScanLayout layout);

// The player's state as FindPlayer and its fields report it.
void setPlayer(bool present, std::uint16_t kindIndex, bool hasData);

// The host running its watched call once, and one tick, as it would.
void runWatchedCall(ScanLayout layout);
std::uint32_t runTick();

// Reads an item list: one item a line, its name and optionally its flag
// (1 when absent); blank lines and lines starting with # are skipped.
ItemList readItemList(const std::string& path);

}  // namespace wardrift::sim
