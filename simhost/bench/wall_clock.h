// Wall time from QueryPerformanceCounter, and the median the figures report.
#pragma once

#include <vector>

namespace wardrift::sim {

// Nanoseconds since an arbitrary start.
double nowNs();
// The counter's resolution in nanoseconds.
double resolutionNs();

// The middle value; the mean of the two middle ones for an even count.
double median(std::vector<double> values);

}  // namespace wardrift::sim
