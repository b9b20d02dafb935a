/*
 * Runs a watched call and kRedressTicks passes of the tick site with the clock around the last
 * pass alone, then uses the host's call log to decide whether that pass was a complete re-dress.
 */
#include "simhost/bench/redress_timing.h"

#include <windows.h>

#include <fstream>

#include "plugin/redress_countdown.h"
#include "simhost/bench/quiet_hash_key.h"
#include "simhost/bench/tick_passes.h"
#include "simhost/bench/wall_clock.h"
#include "simhost/game_map.h"
#include "simhost/plugin_module.h"
#include "simhost/sim_host.h"
#include "simhost/sim_routines.h"

namespace wardrift::sim {
namespace {

std::string shopPath() {
  return programFolder() + "data\\shopping.dat";
}

unsigned count(HostCall::Routine routine) {
  unsigned n = 0;
  for (const HostCall& call : simState().calls) n += call.routine == routine;
  return n;
}

}  // namespace

std::string putShopFile(const std::string& bytes) {
  std::string folder = programFolder() + "data";
  CreateDirectoryA(folder.c_str(), nullptr);
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the path is returned.
  std::ofstream(shopPath(), std::ios::binary | std::ios::trunc) << bytes;
  return shopPath();
}

std::optional<RedressTime> timeOneRedress() {
  runWatchedCall(ScanLayout::kOneCall);
  // Starting at 1 leaves one pass over: were kRedressTicks 90, 89 would run here and the 90th
  // under the clock.
  for (int tick = 1; tick < kRedressTicks; ++tick) passThrough(placed(game::kTickSite));
  // The log would otherwise grow by every re-dress's calls.
  simState().calls.clear();
  std::uint32_t hashKeysBefore = quietHashKeyCalls();
  double start = nowNs();
  passThrough(placed(game::kTickSite));
  double elapsed = nowNs() - start;
  if (count(HostCall::Routine::kSetClothingSlot) != 8) return std::nullopt;
  if (count(HostCall::Routine::kRebuildPlayer) != 1) return std::nullopt;
  return RedressTime{elapsed, quietHashKeyCalls() - hashKeysBefore};
}

}  // namespace wardrift::sim
