// One whole re-dress (open, read and parse the shop file, draw, set eight
// slots) against one fread of the same file's bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench_catalogues.h"
#include "catalogue/load_catalogue.h"
#include "shuffle/redress_player.h"
#include "support/fixed_seed.h"

namespace wardrift {
namespace {

// Shared by all the re-dress benchmarks, so the draws run on from one to the next and do not
// restart at the seed.
OutfitRandom& benchRandom() {
  static OutfitRandom random(&fixedSeed<2026>);
  return random;
}

// A benchmark without its file would measure nothing.
bool haveFile(benchmark::State& state, const BenchCatalogue& bench) {
  // SkipWithError only marks the run as failed; it does not leave the function, so the caller has
  // to return when this gives false.
  if (bench.bytes.empty()) state.SkipWithError("the shop file is missing or empty");
  return !bench.bytes.empty();
}

void redress(benchmark::State& state, BenchCatalogue& (*catalogue)()) {
  BenchCatalogue& bench = catalogue();
  if (!haveFile(state, bench)) return;
  state.SetLabel(bench.label);
  // The host outlives this call and keeps its count, so it is reset before the loop for the check
  // after it: 100 iterations must leave exactly 800 slots set.
  bench.host.slotsSet = 0;
  for (auto _ : state) redressPlayer(bench.host, benchRandom());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bench.bytes.size()));
  if (bench.host.slotsSet != 8 * static_cast<int>(state.iterations())) {
    state.SkipWithError("a re-dress did not set its eight slots");
  }
}

// Opening and closing stand inside the timed loop because a re-dress opens the file each time as
// well; the path and the buffer are made outside it.
void rawRead(benchmark::State& state, BenchCatalogue& (*catalogue)()) {
  BenchCatalogue& bench = catalogue();
  if (!haveFile(state, bench)) return;
  const std::string path = bench.folder.shopPath().string();
  // The spare byte makes a file longer than the expected bytes show up as a wrong count.
  std::vector<char> buffer(bench.bytes.size() + 1);
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
    std::fclose(file);
    benchmark::DoNotOptimize(got);
    if (got != bench.bytes.size()) state.SkipWithError("short read");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bench.bytes.size()));
}

// The reader alone, from memory: the re-dress less its file and its draws.
void parseFromMemory(benchmark::State& state, BenchCatalogue& (*catalogue)()) {
  // Fetched before the loop, so building the file on first use is not timed.
  BenchCatalogue& bench = catalogue();
  auto bytes = std::as_bytes(std::span(bench.bytes));
  std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                     bytes.size());
  for (auto _ : state) {
    // Made anew in each iteration, so its construction and destruction count in the time, and no
    // iteration starts from the picks of the one before.
    ClothesCatalogue read;
    MemoryByteSource source(view);
    readCatalogue(source, read, bench.host);
    benchmark::DoNotOptimize(read);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bench.bytes.size()));
}

// The accessor itself is passed, not its result, so registration builds no catalogue; that waits
// until the benchmark runs. The second argument becomes the name's suffix, here redress/sample.
BENCHMARK_CAPTURE(redress, sample, sampleCatalogue)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(rawRead, sample, sampleCatalogue)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(redress, large, largeCatalogue)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(rawRead, large, largeCatalogue)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(parseFromMemory, large, largeCatalogue)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wardrift
