#include "shuffle/outfit_random.h"

namespace wardrift {

std::mt19937& OutfitRandom::engine() {
  if (!created_.load(std::memory_order_acquire)) {
    std::lock_guard<std::mutex> lock(creating_);
    if (!created_.load(std::memory_order_relaxed)) {
      engine_.emplace(seedSource_());
      created_.store(true, std::memory_order_release);
    }
  }
  return *engine_;
}

std::uint32_t seedFromRandomDevice() {
  std::random_device device;
  return static_cast<std::uint32_t>(device());
}

OutfitRandom& outfitRandom() {
  // Made at the first re-dress, not while the library loads; the engine
  // itself is seeded at its first use.
  static OutfitRandom instance(seedFromRandomDevice);
  return instance;
}

}  // namespace wardrift
