// What the plug-in costs the simulated host, under wine: nanoseconds per pass
// through the hooked tick site while idle, against an identical call site
// that nothing hooks, and the wall time of one re-dress of the sample, 20,000
// lines, 200,000 lines and 20,000 distinct names side by side with the limit
// of its work, and of 20,000 lines and 20,000 distinct names side by side
// with the plain reader's re-dress. Each figure is a median; the idle ratios come last. Exits with
// 1 when a check fails.
//   wardrift-simhost-bench
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "bench/large_catalogue.h"
#include "bench/plain_redress.h"
#include "bench/read_limit.h"
#include "bench/side_by_side.h"
#include "kits/x86_code.h"
#include "simhost/bench/limit_host.h"
#include "simhost/bench/quiet_hash_key.h"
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

constexpr int kRounds = 21;

// Re-dresses of one catalogue, each the tick that re-dresses timed alone,
// side by side with `baseline`'s work on the same file: the limit of their
// work, or the plain reader's re-dress.
void redressesAgainst(const char* baselineName, const std::string& what, int perRound,
                      const char* goal, const std::function<bool()>& baseline) {
  unsigned hashKeyCalls = 0;
  std::optional<SideBySide> figures = sideBySide(
      kRounds, perRound,
      [&]() -> std::optional<double> {
        std::optional<RedressTime> time = timeOneRedress();
        if (!time) return std::nullopt;
        hashKeyCalls = time->hashKeyCalls;
        return time->nanoseconds;
      },
      [&] { return timed(baseline); });
  if (!figures) {
    std::printf(
        "ERROR: a re-dress did not set eight slots and rebuild the player once, or %s's "
        "read came up short\n",
        baselineName);
    failed = true;
    return;
  }
  std::printf(
      "re-dress / %s, %s (%u HashKey calls): %.2f (rounds %.2f to %.2f; %.1f us against %.1f "
      "us; %.3f %% of a 60 Hz frame; goal: %s)\n",
      baselineName, what.c_str(), hashKeyCalls, figures->ratio, figures->lowRatio,
      figures->highRatio, figures->subjectNs / 1e3, figures->limitNs / 1e3,
      100 * figures->subjectNs / kFrameNs, goal);
}

// Re-dresses of `bytes` against the limit of their work, then, where `plainGoal`
// is given, against the plain reader's re-dress.
void redresses(const std::string& what, const std::string& bytes, int perRound,
               const char* plainGoal = nullptr) {
  std::string path = putShopFile(bytes);
  LimitHost host;
  ReadLimit limit(path, bytes, host);
  std::mt19937 engine(2026);
  std::string described = what + " (" + std::to_string(bytes.size()) + " bytes)";
  redressesAgainst("limit", described, perRound, "at most 2",
                   [&] { return limit.run(host, engine); });
  if (plainGoal == nullptr) return;
  PlainRedress plain(path);
  redressesAgainst("plain reader", described, perRound, plainGoal,
                   [&] { return plain.run(host, engine); });
}

void printIdleRatio(const char* state, const IdleFigures& idle) {
  std::printf(
      "idle tick site (%s) / the same call not hooked: %.2f (%.2f ns against %.2f ns, %+.2f ns)\n",
      state, idle.hooked / idle.notHooked, idle.hooked, idle.notHooked,
      idle.hooked - idle.notHooked);
  std::printf(
      "idle tick site (%s) / the limit, one empty call more: %.2f (%.2f ns against %.2f ns)\n",
      state, idle.hooked / idle.limit, idle.hooked, idle.limit);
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

  installQuietHashKey();
  std::printf("\n== the re-dress against the limit of its work, HashKey quiet (%d rounds)\n",
              kRounds);
  redresses("the sample", sample, 20);
  layOutItemTable(largeItemTable());
  redresses("20,000 lines", largeShopFile(), 3, "at most 0.25");
  redresses("200,000 lines", largeShopFile(200000), 1);
  redresses("20,000 distinct names", distinctNamesShopFile(), 3, "at most 0.2");
  std::printf("\n");

  IdleFigures spent = idlePasses("spent, after the re-dresses");

  std::printf("\n== ratios, simulated host\n");
  printIdleRatio("never armed", neverArmed);
  printIdleRatio("spent", spent);
  return failed ? 1 : 0;
}

}  // namespace
}  // namespace wardrift::sim

int main() {
  return wardrift::sim::run();
}
