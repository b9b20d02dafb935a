// RedressCountdown: the ready ticks left before the next re-dress.
//   -1       never armed since load
//   1 to 90  counting
//   0        spent: the re-dress of the last arming has been started
#pragma once

#include <cstdint>

namespace wardrift {

// What each watched call sets the count to.
inline constexpr std::int32_t kRedressTicks = 90;

// Constant-initialised: it holds -1 before any code of the library runs.
inline constinit std::int32_t RedressCountdown = -1;

}  // namespace wardrift
