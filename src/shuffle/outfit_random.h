// OutfitRandom: the process's one MT19937 engine, created and seeded from the
// random device at its first use, never reseeded.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <random>

namespace wardrift {

class OutfitRandom {
 public:
  // Supplies the seed; reports a failure by throwing.
  using SeedSource = std::uint32_t (*)();

  explicit OutfitRandom(SeedSource seedSource) : seedSource_(seedSource) {}
  OutfitRandom(const OutfitRandom&) = delete;
  OutfitRandom& operator=(const OutfitRandom&) = delete;

  // The engine, created at the first call. Creation is thread-safe; when the
  // seed source throws, the exception goes to the caller, nothing is created,
  // and the next call tries again.
  std::mt19937& engine();

 private:
  SeedSource seedSource_;
  std::atomic<bool> created_{false};
  std::mutex creating_;
  std::optional<std::mt19937> engine_;
};

// One value from the standard random device.
std::uint32_t seedFromRandomDevice();

// The process's OutfitRandom, seeded from the random device.
OutfitRandom& outfitRandom();

}  // namespace wardrift
