// An idle onTick (no count in progress) against an empty call through a
// function pointer. Both go through a pointer, so the difference is what the
// idle tick does beyond a call: one load and one comparison. The substitute
// host records every host routine called; an idle tick must call none.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "plugin/redress_countdown.h"
#include "plugin/redress_trigger.h"
#include "support/fixed_seed.h"
#include "support/substitute_host.h"

namespace wardrift {
namespace {

[[gnu::noinline]] void emptyHandler() noexcept {}

void emptyCallThroughPointer(benchmark::State& state) {
  // volatile: the call stays an indirect call, as the tick event makes it.
  void (*volatile handler)() noexcept = emptyHandler;
  for (auto _ : state) handler();
}

SubstituteHost host;  // the player is ready: a tick that looks would call FindPlayer
OutfitRandom random(&fixedSeed<2026>);

void countingTick() noexcept {
  countReadyTick(host, random);
}

void idleOnTick(benchmark::State& state, std::int32_t countdown) {
  host.calls.clear();
  void (*volatile tick)() noexcept = &onTick<&countingTick>;
  const std::int32_t before = RedressCountdown;
  RedressCountdown = countdown;
  for (auto _ : state) tick();
  RedressCountdown = before;
  state.counters["host_calls"] = static_cast<double>(host.calls.size());
  if (!host.calls.empty()) state.SkipWithError("an idle tick called a host routine");
}

BENCHMARK(emptyCallThroughPointer);
BENCHMARK_CAPTURE(idleOnTick, neverArmed, -1);
BENCHMARK_CAPTURE(idleOnTick, spent, 0);

}  // namespace
}  // namespace wardrift
