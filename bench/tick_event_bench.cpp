// One idle pass through the tick event, natively: its empty before list, the
// host's routine, then onTick in its after list as the plug-in adds it. Set
// against the host's routine called alone the way the event calls it, it
// shows what the event and an idle onTick add to each pass, without the x86
// entry that the benchmark in the simulated host also counts.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "kits/tick_event.h"
#include "plugin/redress_countdown.h"
#include "plugin/redress_trigger.h"
#include "support/fixed_seed.h"
#include "support/substitute_host.h"

namespace wardrift {
namespace {

std::uint32_t hostTicks = 0;

[[gnu::noinline]] std::uint32_t hostTickRoutine() {
  return ++hostTicks;
}

// Its routine is called through a pointer, as the Windows kit calls the
// host's. It reads no build signature, so the event installs no hook and is
// run directly.
class DirectProcess final : public HostProcess {
 public:
  HostAddress loadAddressDifference() override { return 0; }
  bool read(HostAddress, void* out, std::size_t size) override {
    std::memset(out, 0, size);
    return true;
  }
  void write(HostAddress, const void*, std::size_t) override {}
  bool replaceWord(HostAddress, std::uint32_t) override { return false; }
  std::uint32_t callRoutine(HostAddress) override { return routine(); }

  std::uint32_t (*volatile routine)() = hostTickRoutine;
};

[[gnu::noinline]] HostProcess& directProcess() {
  static DirectProcess process;
  return process;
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
  HostProcess& process = directProcess();
  for (auto _ : state) benchmark::DoNotOptimize(process.callRoutine(0));
}

void idleTickEvent(benchmark::State& state) {
  TickPass pass;
  TickEvent event(directProcess(), pass, [] { return HostAddress{0}; });
  event.addAfter(&onTick<&countingTick>);
  const std::int32_t before = RedressCountdown;
  RedressCountdown = -1;
  idleHost().calls.clear();
  const std::uint32_t ticksBefore = hostTicks;
  for (auto _ : state) benchmark::DoNotOptimize(event.run());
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
