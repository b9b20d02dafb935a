#include "shuffle/outfit_random.h"

#include <thread>

namespace wardrift {

std::mt19937* OutfitRandom::engine() noexcept {
  for (;;) {
    int state = state_.load(std::memory_order_acquire);
    if (state == kCreated) return &*engine_;
    if (state == kAbsent &&
        state_.compare_exchange_weak(state, kCreating, std::memory_order_acquire)) {
      std::optional<std::uint32_t> seed = seedSource_();
      if (!seed) {
        state_.store(kAbsent, std::memory_order_release);
        return nullptr;
      }
      engine_.emplace(*seed);
      state_.store(kCreated, std::memory_order_release);
      return &*engine_;
    }
    // Another thread is creating it; seeding takes microseconds.
    std::this_thread::yield();
  }
}

namespace {
// Constant-initialised; the engine in it is seeded at the first re-dress.
constinit OutfitRandom processRandom(seedFromSystem);
}  // namespace

OutfitRandom& outfitRandom() {
  return processRandom;
}

}  // namespace wardrift
