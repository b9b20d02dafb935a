#include "simhost/bench/redress_timing.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "plugin/redress_countdown.h"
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

void putShopFile(const std::string& bytes) {
  std::string folder = programFolder() + "data";
  CreateDirectoryA(folder.c_str(), nullptr);
  std::ofstream(shopPath(), std::ios::binary | std::ios::trunc) << bytes;
}

std::optional<double> timeOneRawRead(std::size_t size) {
  std::vector<char> buffer(size + 1);
  const std::string path = shopPath();
  double start = nowNs();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
  std::fclose(file);
  double elapsed = nowNs() - start;
  if (got != size) return std::nullopt;
  return elapsed;
}

double timeHashKeyCalls(unsigned calls) {
  std::vector<std::string> names;
  for (unsigned i = 0; i < calls; ++i) names.push_back("item" + std::to_string(i % 600));
  auto hashKey = reinterpret_cast<Key (*)(const char*)>(placed(game::kHashKey));
  double start = nowNs();
  for (const std::string& name : names) hashKey(name.c_str());
  double elapsed = nowNs() - start;
  simState().calls.clear();
  return elapsed / 1e3;
}

std::optional<RedressTime> timeOneRedress() {
  runWatchedCall(ScanLayout::kOneCall);
  for (int tick = 1; tick < kRedressTicks; ++tick) passThrough(placed(game::kTickSite));
  // The log would otherwise grow by every re-dress's calls.
  simState().calls.clear();
  double start = nowNs();
  passThrough(placed(game::kTickSite));
  double elapsed = nowNs() - start;
  if (count(HostCall::Routine::kSetClothingSlot) != 8) return std::nullopt;
  if (count(HostCall::Routine::kRebuildPlayer) != 1) return std::nullopt;
  return RedressTime{elapsed, count(HostCall::Routine::kHashKey)};
}

}  // namespace wardrift::sim
