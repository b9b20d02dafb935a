// One idle pass of the tick event, natively, in its C++ form: its empty
// before list, the host's routine, then onTick in its after list as the
// plug-in adds it. Set against the host's routine called alone the way the
// pass calls it, it shows what the pass and an idle onTick add, without the
// x86 entry that the benchmark in the simulated host measures.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "kits/tick_event.h"
#include "plugin/redress_countdown.h"
#include "plugin/redress_trigger.h"
#include "support/fixed_seed.h"
#include "support/substitute_host.h"
#include "support/tick_pass_runner.h"

namespace wardrift {
namespace {

std::uint32_t hostTicks = 0;

[[gnu::noinline]] std::uint32_t hostTickRoutine() {
  return ++hostTicks;
}

// The host's routine called through a pointer, as the x86 entry calls it.
std::uint32_t (*volatile routine)() = hostTickRoutine;

std::uint32_t callRoutine(HostAddress) {
  return routine();
}

SubstituteHost& idleHost() {
  static SubstituteHost host;  // a ready player: a tick that looks calls FindPlayer
  return host;
}

OutfitRandom& idleRandom() {
  static OutfitRandom random(&fixedSeed<2026>);
  return random;
}

// The work of a counting tick, on the substitute host; an idle pass never
// reaches it.
void countingTick() noexcept {
  countReadyTick(idleHost(), idleRandom());
}

void hostRoutineAlone(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(callRoutine(0));
}

void idleTickEvent(benchmark::State& state) {
  TickPass pass;
  pass.after[0] = &onTick<&countingTick>;  // as the plug-in's start-up adds it
  const std::int32_t before = RedressCountdown;
  RedressCountdown = -1;
  idleHost().calls.clear();
  const std::uint32_t ticksBefore = hostTicks;
  for (auto _ : state) benchmark::DoNotOptimize(runTickPass(pass, callRoutine));
  RedressCountdown = before;
  state.counters["host_calls"] = static_cast<double>(idleHost().calls.size());
  if (!idleHost().calls.empty()) state.SkipWithError("an idle pass called a host routine");
  if (hostTicks - ticksBefore != state.iterations()) {
    state.SkipWithError("a pass did not run the host's routine once");
  }
}

BENCHMARK(hostRoutineAlone);
BENCHMARK(idleTickEvent);

}  // namespace
}  // namespace wardrift
