// Wall time from QueryPerformanceCounter.
#pragma once

namespace wardrift::sim {

// Nanoseconds since an arbitrary start.
double nowNs();
// The counter's resolution in nanoseconds.
double resolutionNs();

}  // namespace wardrift::sim
