// Runs the benchmarks, then prints the ratios their figures are judged by.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// The console report, keeping each benchmark's time per iteration in ns.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}  // no colours: the figures go to files too
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      nanoseconds[run.benchmark_name()] =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
    }
  }
  std::map<std::string, double> nanoseconds;
};

void printRatios(const std::map<std::string, double>& ns) {
  auto has = [&](const char* name) { return ns.count(name) != 0; };
  constexpr double kFrameNs = 1e9 / 60;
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
  if (has("redress/sample")) {
    double sample = ns.at("redress/sample");
    std::printf(
        "re-dress of the sample: %.1f us = %.3f %% of a 60 Hz frame (target: far below 1 %%)\n",
        sample / 1e3, 100 * sample / kFrameNs);
  }
  if (has("redress/sample") && has("rawRead/sample")) {
    std::printf("re-dress / one fread, sample: %.2f\n",
                ns.at("redress/sample") / ns.at("rawRead/sample"));
  }
  if (has("redress/large") && has("rawRead/large")) {
    std::printf("re-dress / one fread, large: %.2f (target: at most 3)\n",
                ns.at("redress/large") / ns.at("rawRead/large"));
  }
  if (has("parseFromMemory/large") && has("rawRead/large")) {
    std::printf("reader alone from memory / one fread, large: %.2f\n",
                ns.at("parseFromMemory/large") / ns.at("rawRead/large"));
  }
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
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  printRatios(reporter.nanoseconds);
  return 0;
}
