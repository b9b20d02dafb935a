// A subject timed side by side with its limit: round after round, each run
// the same number of times in turn, and the ratio of their times taken per
// round, so that both meet the same load of a shared machine.
#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace wardrift {

struct SideBySide {
  double ratio;  // the median of the per-round ratios
  double lowRatio, highRatio;
  double subjectNs, limitNs;  // the medians of the rounds' means
};

// Each callable runs once and returns the nanoseconds it took, or nothing
// when its check failed; then so does sideBySide. Which of the two goes first
// alternates from round to round.
std::optional<SideBySide> sideBySide(int rounds, int perRound,
                                     const std::function<std::optional<double>()>& subject,
                                     const std::function<std::optional<double>()>& limit);

// Nanoseconds that `run` takes; nothing when it returns false.
std::optional<double> timed(const std::function<bool()>& run);

// The middle value; the mean of the two middle ones for an even count.
double median(std::vector<double> values);

}  // namespace wardrift
