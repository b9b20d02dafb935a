/*
 * Times two callables in alternating order and sums up the rounds by medians, which a few
 * disturbed rounds hardly move. timed turns a checked run into nanoseconds or nothing, addRuns
 * averages those within a round, and one failure anywhere abandons the whole comparison.
 */
#include "side_by_side.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace wardrift {
namespace {

// The mean time of `perRound` runs, added to `total`; false when one failed.
bool addRuns(int perRound, const std::function<std::optional<double>()>& run, double& total) {
  for (int i = 0; i < perRound; ++i) {
    std::optional<double> ns = run();
    if (!ns) return false;
    total += *ns / perRound;
  }
  return true;
}

}  // namespace

// `rounds` and `perRound` must be at least 1: the lowest and highest ratios are read from the
// list, and a round without runs would divide zero by zero.
std::optional<SideBySide> sideBySide(int rounds, int perRound,
                                     const std::function<std::optional<double>()>& subject,
                                     const std::function<std::optional<double>()>& limit) {
  std::vector<double> ratios, subjectNs, limitNs;
  for (int round = 0; round < rounds; ++round) {
    double subjectMean = 0, limitMean = 0;
    bool subjectFirst = round % 2 == 0;
    if (subjectFirst && !addRuns(perRound, subject, subjectMean)) return std::nullopt;
    if (!addRuns(perRound, limit, limitMean)) return std::nullopt;
    if (!subjectFirst && !addRuns(perRound, subject, subjectMean)) return std::nullopt;
    // Taken within the round, so the median ratio need not equal the ratio of the medians. Subject
    // 3, 8, 4 against limit 2, 4, 4 gives ratios 1.5, 2, 1 and a median of 1.5, while the median
    // times are 4 and 4.
    ratios.push_back(subjectMean / limitMean);
    subjectNs.push_back(subjectMean);
    limitNs.push_back(limitMean);
  }
  return SideBySide{median(ratios), *std::min_element(ratios.begin(), ratios.end()),
                    *std::max_element(ratios.begin(), ratios.end()), median(subjectNs),
                    median(limitNs)};
}

std::optional<double> timed(const std::function<bool()>& run) {
  auto start = std::chrono::steady_clock::now();
  bool ok = run();
  // The clock is read before the result is examined, so only the run itself is timed.
  std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  if (!ok) return std::nullopt;
  return elapsed.count();
}

// Takes a copy, so sorting leaves the caller's order alone. For 4, 1, 3, 2 the middle index is 2
// and the result (2 + 3) / 2 = 2.5.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace wardrift
