// What the plug-in costs the simulated host, under wine: nanoseconds per pass
// through the hooked tick site while idle, against an identical call site
// that nothing hooks, and the wall time of one re-dress for the sample and
// the large catalogue. Each figure is the median of several runs; the ratios
// they are judged by come last. Exits with 1 when a check fails.
//   wardrift-simhost-bench
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "bench/large_catalogue.h"
#include "kits/x86_code.h"
#include "simhost/bench/redress_timing.h"
#include "simhost/bench/tick_passes.h"
#include "simhost/bench/wall_clock.h"
#include "simhost/game_map.h"
#include "simhost/host_memory.h"
#include "simhost/plugin_module.h"
#include "simhost/sim_host.h"
#include "simhost/sim_routines.h"

namespace wardrift::sim {
namespace {

constexpr int kRuns = 9;
constexpr int kPassesPerRun = 1'000'000;
constexpr double kFrameNs = 1e9 / 60;

bool failed = false;

void fail(const char* what) {
  std::printf("ERROR: %s\n", what);
  failed = true;
}

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

HostAddress callTargetAt(HostAddress at) {
  std::vector<std::uint8_t> bytes = readBytes(at, 5);
  return relativeCallTarget(at, bytes.data()).value_or(0);
}

struct Spread {
  double median, low, high;
};

Spread spreadOf(const std::vector<double>& runs) {
  return {median(runs), *std::min_element(runs.begin(), runs.end()),
          *std::max_element(runs.begin(), runs.end())};
}

void printPasses(const char* what, const Spread& ns) {
  std::printf("%-44s %6.2f ns per pass (runs %.2f to %.2f)\n", what, ns.median, ns.low, ns.high);
}

void printMicroseconds(const char* what, const Spread& us) {
  std::printf("%-44s %8.1f us (runs %.1f to %.1f)\n", what, us.median, us.low, us.high);
}

struct IdleFigures {
  double hooked, notHooked, limit;
};

// The twin site and the hooked one in turn, so that both meet the same load
// of the machine. Every pass must run the host's own tick routine once, and
// an idle pass no other host routine.
IdleFigures idlePasses(const char* state) {
  std::size_t callsBefore = simState().calls.size();
  std::uint32_t hostTicksBefore = simState().hostTicks;
  std::vector<double> twin, limit, hooked;
  for (int run = 0; run < kRuns; ++run) {
    twin.push_back(nanosecondsPerPass(kTwinTickSite, kPassesPerRun));
    limit.push_back(nanosecondsPerPass(kLimitTickSite, kPassesPerRun));
    hooked.push_back(nanosecondsPerPass(placed(game::kTickSite), kPassesPerRun));
  }
  std::size_t calls = simState().calls.size() - callsBefore;
  std::uint32_t hostTicks = simState().hostTicks - hostTicksBefore;
  std::printf("idle, %s:\n", state);
  printPasses("  twin site, not hooked", spreadOf(twin));
  printPasses("  twin site and one empty call (the limit)", spreadOf(limit));
  printPasses("  tick site, hooked", spreadOf(hooked));
  std::printf(
      "  in %d passes: %zu calls of host routines besides the tick routine, which ran %u times\n",
      3 * kRuns * kPassesPerRun, calls, hostTicks);
  if (calls != 0) fail("an idle pass called a host routine");
  if (hostTicks != 3u * kRuns * kPassesPerRun) fail("a pass missed the host's own tick routine");
  return {median(hooked), median(twin), median(limit)};
}

struct RedressFigures {
  double redressUs, rawReadUs, hashKeyUs;
};

// Microseconds per re-dress, per raw read of the same file and for the
// simulated host's HashKey called as often as a re-dress calls it: each run's
// mean over `perRun` of each, taken in turn.
RedressFigures redresses(const std::string& what, std::size_t size, int perRun) {
  std::vector<double> redressRuns, rawReadRuns, hashKeyRuns;
  unsigned hashKeyCalls = 0;
  for (int run = 0; run < kRuns; ++run) {
    double redressTotal = 0, rawReadTotal = 0, hashKeyTotal = 0;
    for (int i = 0; i < perRun; ++i) {
      std::optional<RedressTime> time = timeOneRedress();
      std::optional<double> rawRead = timeOneRawRead(size);
      if (!time || !rawRead) {
        fail(!time ? "a re-dress did not set eight slots and rebuild the player once"
                   : "the raw read came up short");
        return {0, 0, 0};
      }
      redressTotal += time->nanoseconds / 1e3;
      rawReadTotal += *rawRead / 1e3;
      hashKeyCalls = time->hashKeyCalls;
      hashKeyTotal += timeHashKeyCalls(hashKeyCalls);
    }
    redressRuns.push_back(redressTotal / perRun);
    rawReadRuns.push_back(rawReadTotal / perRun);
    hashKeyRuns.push_back(hashKeyTotal / perRun);
  }
  Spread redress = spreadOf(redressRuns), rawRead = spreadOf(rawReadRuns),
         hashKey = spreadOf(hashKeyRuns);
  std::printf("%s, %d of each a run:\n", what.c_str(), perRun);
  printMicroseconds("  re-dress", redress);
  printMicroseconds("  one fopen, fread, fclose", rawRead);
  char hashKeys[80];
  std::snprintf(hashKeys, sizeof hashKeys, "  the simulated host's HashKey, %u calls",
                hashKeyCalls);
  printMicroseconds(hashKeys, hashKey);
  return {redress.median, rawRead.median, hashKey.median};
}

void printIdleRatio(const char* state, const IdleFigures& idle) {
  std::printf(
      "idle tick site (%s) / the same call not hooked: %.2f (%.2f ns against %.2f ns, %+.2f ns)\n",
      state, idle.hooked / idle.notHooked, idle.hooked, idle.notHooked,
      idle.hooked - idle.notHooked);
  std::printf(
      "idle tick site (%s) / the limit, one empty call more: %.2f (%.2f ns against %.2f ns; "
      "goal: at most 1.15)\n",
      state, idle.hooked / idle.limit, idle.hooked, idle.limit);
}

// `frameTarget` and `readTarget` follow the figure they judge; empty for none.
void printRedressRatios(const char* catalogue, const RedressFigures& figures,
                        const char* frameTarget, const char* readTarget) {
  std::printf("re-dress of the %s: %.1f us = %.3f %% of a 60 Hz frame%s\n", catalogue,
              figures.redressUs, 100 * figures.redressUs * 1e3 / kFrameNs, frameTarget);
  std::printf("re-dress / one fread, %s: %.2f%s\n", catalogue,
              figures.redressUs / figures.rawReadUs, readTarget);
}

int run() {
  HostLayout layout;
  layout.items = readItemList(programFolder() + "items.txt");
  std::string sample = readFile(programFolder() + "sample.dat");
  if (layout.items.empty() || sample.empty()) {
    std::printf("ERROR: items.txt or sample.dat missing in %s\n", programFolder().c_str());
    return 1;
  }
  layOutHost(layout);
  layOutTwinTickSites();
  putShopFile(sample);
  std::printf(
      "== the plug-in in the simulated host (counter resolution %.0f ns; %d runs of %d passes)\n",
      resolutionNs(), kRuns, kPassesPerRun);

  std::vector<double> beforeLoad;
  for (int run = 0; run < kRuns; ++run) {
    beforeLoad.push_back(nanosecondsPerPass(placed(game::kTickSite), kPassesPerRun));
  }
  printPasses("tick site before the plug-in loads", spreadOf(beforeLoad));

  HMODULE plugin = loadPlugin();
  if (plugin == nullptr || !insideModule(plugin, callTargetAt(placed(game::kTickSite)))) {
    std::printf("ERROR: the plug-in did not load or did not hook the tick site\n");
    return 1;
  }
  IdleFigures neverArmed = idlePasses("never armed");

  char what[160];
  std::snprintf(what, sizeof what, "sample (%zu bytes, %zu items)", sample.size(),
                layout.items.size());
  RedressFigures sampleFigures = redresses(what, sample.size(), 25);
  std::string large = largeShopFile();
  layOutItemTable(largeItemTable());
  putShopFile(large);
  std::snprintf(what, sizeof what, "large (%zu bytes, 560 items)", large.size());
  RedressFigures largeFigures = redresses(what, large.size(), 5);

  IdleFigures spent = idlePasses("spent, after the re-dresses");

  std::printf("\n== ratios, simulated host\n");
  printIdleRatio("never armed", neverArmed);
  printIdleRatio("spent", spent);
  printRedressRatios("sample", sampleFigures, " (target: far below 1 %)", "");
  printRedressRatios("large catalogue", largeFigures, "", " (target: at most 3)");
  return failed ? 1 : 0;
}

}  // namespace
}  // namespace wardrift::sim

int main() {
  return wardrift::sim::run();
}
