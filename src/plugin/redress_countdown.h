// RedressCountdown: the ready ticks left before the next re-dress.
//   -1       never armed since load
//   1 to 90  counting
//   0        spent: the re-dress of the last arming has been started
#pragma once

#include <cstdint>

namespace wardrift {

inline constexpr std::int32_t kRedressTicks = 90;

}  // namespace wardrift

// A plain C name, so that onWatchedRoutine's machine code can store to it.
extern "C" std::int32_t RedressCountdown;

namespace wardrift {

// What onWatchedRoutine does once WatchedRoutine has returned.
inline void armRedressCountdown() noexcept {
  RedressCountdown = kRedressTicks;
}

}  // namespace wardrift
