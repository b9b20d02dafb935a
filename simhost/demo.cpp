// The plug-in at work in the simulated host: watched calls, the countdown of
// ready ticks, and each re-dress as an outfit table.
//   wardrift-simhost [--build 1001|1002|other]
#include <cstdio>
#include <cstring>
#include <string>

#include "kits/x86_code.h"
#include "simhost/game_map.h"
#include "simhost/host_memory.h"
#include "simhost/outfit_table.h"
#include "simhost/plugin_module.h"
#include "simhost/sim_host.h"
#include "simhost/sim_routines.h"

namespace wardrift::sim {
namespace {

HostLayout layout;
// Set back to 0 by watchedCall and raised by ticks, so it runs beside the plug-in's own count
// without reading it.
int readyTicks = 0;  // counted here, since the last watched call

HostAddress callTargetAt(HostAddress at) {
  std::vector<std::uint8_t> bytes = readBytes(at, 5);
  return relativeCallTarget(at, bytes.data()).value_or(0);
}

void watchedCall(int number) {
  runWatchedCall(layout.scan);
  readyTicks = 0;
  std::printf("\n== watched call %d: the host ran WatchedRoutine from 0x%X\n", number,
              watchedCallSite(layout.scan));
}

// Runs ticks; prints the count every 30 ready ticks and each re-dress.
void ticks(int count, bool ready = true) {
  // Set anew on each call, so the player is back when ticks(60) follows ticks(15, false).
  setPlayer(ready, 0, true);
  if (!ready) std::printf("   %d ticks with the player away: not counted\n", count);
  for (int i = 0; i < count; ++i) {
    // The log is cut by position: what lies past this size after runTick is what this tick called.
    // Nothing in the tick may shorten the log.
    std::size_t before = simState().calls.size();
    runTick();
    if (!ready) continue;
    ++readyTicks;
    std::vector<HostCall> made(simState().calls.begin() + static_cast<std::ptrdiff_t>(before),
                               simState().calls.end());
    bool redressed = false;
    for (const HostCall& call : made)
      redressed |= call.routine == HostCall::Routine::kRebuildPlayer;
    // Tested before the multiples of 30, so a re-dress on tick 90 prints its outfit and not that
    // the count is spent.
    if (redressed) {
      std::printf("   ready tick %d: re-dress\n", readyTicks);
      printOutfit(stdout, made);
    } else if (readyTicks % 30 == 0) {
      if (readyTicks < 90) {
        std::printf("   ready tick %d: %d to go\n", readyTicks, 90 - readyTicks);
      } else {
        std::printf("   ready tick %d: nothing, the count is spent\n", readyTicks);
      }
    }
  }
}

int run(int argc, char** argv) {
  layout.items = readItemList(programFolder() + "items.txt");
  // Without a value after it, --build is ignored and the layout keeps its default signature; a
  // value other than 1001 or 1002 gives a signature that matches neither build.
  if (argc > 2 && std::strcmp(argv[1], "--build") == 0) {
    std::string build = argv[2];
    layout.signature = build == "1001"   ? game::kBuild1001Signature
                       : build == "1002" ? game::kBuild1002Signature
                                         : 0x12345678u;
  }
  // The host has to stand in memory before the plug-in loads, since loading is what may change its
  // call sites.
  layOutHost(layout);
  std::printf("Wardrift in the simulated host: build signature 0x%08X, %zu items in the table\n",
              layout.signature, layout.items.size());
  HMODULE plugin = loadPlugin();
  if (plugin == nullptr) {
    std::printf("could not load %swardrift.asi\n", programFolder().c_str());
    return 1;
  }
  HostAddress site = watchedCallSite(layout.scan);
  std::printf(
      "loaded: the watched call at 0x%X %s; the tick site 0x%X %s\n", site,
      insideModule(plugin, callTargetAt(site)) ? "now calls into the plug-in" : "is unchanged",
      placed(game::kTickSite),
      insideModule(plugin, callTargetAt(placed(game::kTickSite))) ? "is hooked" : "is not hooked");

  // With a count of 90, the first call re-dresses on tick 90 and is spent by 120. The second
  // reaches 40, stands still for 15 ticks and re-dresses on the 50th of the last 60.
  watchedCall(1);
  ticks(120);
  watchedCall(2);
  ticks(40);
  ticks(15, false);
  ticks(60);
  // Stops at 60, with 30 to go, so that the fourth call shows a running count being replaced: its
  // re-dress takes 90 more ticks, not 30.
  watchedCall(3);
  ticks(60);
  watchedCall(4);
  std::printf("   (the count starts again at 90)\n");
  ticks(90);
  std::printf("\nthe host's own tick routine ran %u times\n", simState().hostTicks);
  return 0;
}

}  // namespace
}  // namespace wardrift::sim

int main(int argc, char** argv) {
  return wardrift::sim::run(argc, argv);
}
