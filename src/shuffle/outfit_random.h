// OutfitRandom: the process's one MT19937 engine, created and seeded from the
// random device at its first use, never reseeded.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <random>

namespace wardrift {

class OutfitRandom {
 public:
  // Supplies the seed; reports a failure by throwing.
  using SeedSource = std::uint32_t (*)();

  // Constant-initialisable: a global one costs nothing while the library loads.
  explicit constexpr OutfitRandom(SeedSource seedSource) : seedSource_(seedSource) {}
  OutfitRandom(const OutfitRandom&) = delete;
  OutfitRandom& operator=(const OutfitRandom&) = delete;

  // The engine, created at the first call. A thread that asks while another
  // creates it waits for the outcome. When the seed source throws, the
  // exception goes to the caller, nothing is created, and the next call (or
  // a waiting thread) tries the whole creation again.
  std::mt19937& engine();

 private:
  enum State : int { kAbsent, kCreating, kCreated };

  SeedSource seedSource_;
  // No mutex: the Windows runtime's would bring a thread library, with its
  // own hooks, into the host process.
  std::atomic<int> state_{kAbsent};
  std::optional<std::mt19937> engine_;
};

// One value from the standard random device.
std::uint32_t seedFromRandomDevice();

// The process's OutfitRandom, seeded from the random device.
OutfitRandom& outfitRandom();

}  // namespace wardrift
