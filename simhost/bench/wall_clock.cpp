/*
 * Scales the performance counter to nanoseconds; only the difference of two readings means
 * anything.
 */
#include "simhost/bench/wall_clock.h"

#include <windows.h>

namespace wardrift::sim {
namespace {

double counterFrequency() {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(frequency.QuadPart);
}

}  // namespace

double nowNs() {
  // Asked once, as the frequency stays fixed while the system runs.
  static const double nsPerCount = 1e9 / counterFrequency();
  LARGE_INTEGER count;
  QueryPerformanceCounter(&count);
  return static_cast<double>(count.QuadPart) * nsPerCount;
}

double resolutionNs() {
  return 1e9 / counterFrequency();
}

}  // namespace wardrift::sim
