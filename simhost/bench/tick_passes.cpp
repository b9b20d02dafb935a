#include "simhost/bench/tick_passes.h"

#include "simhost/bench/wall_clock.h"
#include "simhost/host_memory.h"
#include "simhost/sim_routines.h"

namespace wardrift::sim {
namespace {

constexpr std::uint8_t kRet = 0xC3;

// Keeps the loop's results alive, so that no pass is left out.
volatile std::uint32_t resultSink;

}  // namespace

void layOutTwinTickSites() {
  // layOutHost leaves the pages it does not seal writable.
  putCall(kTwinTickSite, kHostTickRoutine);
  putBytes(kTwinTickSite + 5, {kRet});
  putCall(kLimitTickSite, kHostTickRoutine);
  putCall(kLimitTickSite + 5, kEmptyFunction);
  putBytes(kLimitTickSite + 10, {kRet});
  putBytes(kEmptyFunction, {kRet});
  sealCode(kTwinTickSite, kTwinTickSite + 6);
  sealCode(kLimitTickSite, kEmptyFunction + 1);
}

std::uint32_t passThrough(HostAddress site) {
  // The site's code takes no arguments and returns the routine's EAX, so a
  // plain call enters it as the host's own code would.
  return reinterpret_cast<std::uint32_t (*)()>(site)();
}

double nanosecondsPerPass(HostAddress site, int passes) {
  std::uint32_t sum = 0;
  double start = nowNs();
  for (int i = 0; i < passes; ++i) sum += passThrough(site);
  double elapsed = nowNs() - start;
  resultSink = sum;
  return elapsed / passes;
}

}  // namespace wardrift::sim
