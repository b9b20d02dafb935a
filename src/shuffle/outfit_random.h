// OutfitRandom: the process's one MT19937 engine, created and seeded from the
// operating system's random source at its first use, never reseeded.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <random>

namespace wardrift {

class OutfitRandom {
 public:
  // Supplies the seed; none when the source cannot deliver one.
  using SeedSource = std::optional<std::uint32_t> (*)() noexcept;

  // Constant-initialisable: a global one costs nothing while the library loads.
  explicit constexpr OutfitRandom(SeedSource seedSource) : seedSource_(seedSource) {}
  OutfitRandom(const OutfitRandom&) = delete;
  OutfitRandom& operator=(const OutfitRandom&) = delete;

  // The engine, created at the first call; null when the seed source gives
  // none, and then nothing is created and the next call (or a thread that
  // waited) tries the whole creation again. A thread that asks while another
  // creates it waits for the outcome.
  std::mt19937* engine() noexcept;

 private:
  enum State : int { kAbsent, kCreating, kCreated };

  SeedSource seedSource_;
  // No mutex: the Windows runtime's would bring a thread library, with its
  // own hooks, into the host process.
  std::atomic<int> state_{kAbsent};
  std::optional<std::mt19937> engine_;
};

// One value from the operating system's random source, its failure a result
// (seed_windows.cpp, seed_posix.cpp).
std::optional<std::uint32_t> seedFromSystem() noexcept;

// The process's OutfitRandom, seeded from the system's random source.
OutfitRandom& outfitRandom();

}  // namespace wardrift
