#include "simhost/bench/wall_clock.h"

#include <windows.h>

#include <algorithm>

namespace wardrift::sim {
namespace {

double counterFrequency() {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(frequency.QuadPart);
}

}  // namespace

double nowNs() {
  static const double nsPerCount = 1e9 / counterFrequency();
  LARGE_INTEGER count;
  QueryPerformanceCounter(&count);
  return static_cast<double>(count.QuadPart) * nsPerCount;
}

double resolutionNs() {
  return 1e9 / counterFrequency();
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace wardrift::sim
