#include "shuffle/outfit_random.h"

#include <thread>

namespace wardrift {

std::mt19937& OutfitRandom::engine() {
  for (;;) {
    int state = state_.load(std::memory_order_acquire);
    if (state == kCreated) return *engine_;
    if (state == kAbsent &&
        state_.compare_exchange_weak(state, kCreating, std::memory_order_acquire)) {
      try {
        engine_.emplace(seedSource_());
      } catch (...) {
        state_.store(kAbsent, std::memory_order_release);
        throw;
      }
      state_.store(kCreated, std::memory_order_release);
      return *engine_;
    }
    // Another thread is creating it; seeding takes microseconds.
    std::this_thread::yield();
  }
}

std::uint32_t seedFromRandomDevice() {
  std::random_device device;
  return static_cast<std::uint32_t>(device());
}

namespace {
// Constant-initialised; the engine in it is seeded at the first re-dress.
constinit OutfitRandom processRandom(seedFromRandomDevice);
}  // namespace

OutfitRandom& outfitRandom() {
  return processRandom;
}

}  // namespace wardrift
