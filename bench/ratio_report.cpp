// Runs the benchmarks, then prints the ratios their figures are judged by,
// then the re-dress against the limit of its work.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "reader_against_limit.h"

namespace {

// The console report, keeping each benchmark's time per iteration in ns.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}  // no colours: the figures go to files too
  // Prints through the base class first, then stores the figures. Failed runs and aggregates such
  // as means are passed over; when a name is repeated, the last run stands.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      // The adjusted time is in the run's own unit. Dividing by the multiplier gives seconds: 2.5
      // us / 1e6 * 1e9 = 2500 ns. This lets benchmarks with different units share one map.
      nanoseconds[run.benchmark_name()] =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
    }
  }
  std::map<std::string, double> nanoseconds;
};

// The names must match the registered ones letter for letter. A pair with either side absent, as
// when a filter leaves it out, drops its line without an error, and has() also keeps at() from
// throwing.
void printRatios(const std::map<std::string, double>& ns) {
  auto has = [&](const char* name) { return ns.count(name) != 0; };
  std::printf("\n== ratios\n");
  for (const char* state : {"neverArmed", "spent"}) {
    std::string idle = std::string("idleOnTick/") + state;
    if (has(idle.c_str()) && has("emptyCallThroughPointer")) {
      double empty = ns.at("emptyCallThroughPointer");
      std::printf(
          "idle onTick (%s) / empty call through a function pointer: %.2f (%.2f ns against %.2f "
          "ns, %+.2f ns; target: at most a few ns more)\n",
          state, ns.at(idle) / empty, ns.at(idle), empty, ns.at(idle) - empty);
    }
  }
  if (has("idleTickEvent") && has("hostRoutineAlone")) {
    double alone = ns.at("hostRoutineAlone");
    std::printf(
        "tick event with an idle onTick / the host's routine alone: %.2f (%.2f ns against %.2f "
        "ns, %+.2f ns)\n",
        ns.at("idleTickEvent") / alone, ns.at("idleTickEvent"), alone,
        ns.at("idleTickEvent") - alone);
  }
  // These repeat the arguments registered in draws_bench.cpp, which the library appends to the
  // name after a slash; a range added there needs adding here.
  for (const char* range : {"2", "9", "151", "2147483649"}) {
    std::string ours = std::string("uniformIndexDraw/") + range;
    std::string theirs = std::string("standardUniformIntDraw/") + range;
    if (has(ours.c_str()) && has(theirs.c_str())) {
      std::printf("uniformIndex / uniform_int_distribution, range %s: %.2f\n", range,
                  ns.at(ours) / ns.at(theirs));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has already taken out the flags it knows, so whatever remains is a mistyped one.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  printRatios(reporter.nanoseconds);
  // Only this comparison decides the exit status; the ratios above are printed and never fail the
  // run. It runs whatever benchmarks were filtered out.
  return wardrift::printReaderAgainstLimit() ? 0 : 1;
}
