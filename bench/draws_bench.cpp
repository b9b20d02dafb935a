// uniformIndex against the standard library's uniform_int_distribution,
// over the same MT19937 engine and the same ranges.
#include <benchmark/benchmark.h>

#include <random>

#include "shuffle/draws.h"

namespace wardrift {
namespace {

void uniformIndexDraw(benchmark::State& state) {
  std::mt19937 engine(2026);
  auto range = static_cast<std::uint32_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(uniformIndex(engine, range));
}

void standardUniformIntDraw(benchmark::State& state) {
  std::mt19937 engine(2026);
  std::uniform_int_distribution<std::uint32_t> distribution(
      0, static_cast<std::uint32_t>(state.range(0)) - 1);
  for (auto _ : state) benchmark::DoNotOptimize(distribution(engine));
}

// Ranges of the size of a slot's list plus one, and one that rejects nearly
// half of all outputs.
void ranges(benchmark::internal::Benchmark* bench) {
  for (std::int64_t range : {2LL, 9LL, 151LL, 2147483649LL}) bench->Arg(range);
}

BENCHMARK(uniformIndexDraw)->Apply(ranges);
BENCHMARK(standardUniformIntDraw)->Apply(ranges);

}  // namespace
}  // namespace wardrift
