// The wall time of one re-dress in the simulated host, as the host meets it:
// the tick that brings the count to 0, which reads the shop file, draws and
// dresses the player.
#pragma once

#include <optional>
#include <string>

namespace wardrift::sim {

// Replaces data\shopping.dat beside this program; its path.
std::string putShopFile(const std::string& bytes);

struct RedressTime {
  double nanoseconds;     // the re-dress tick alone
  unsigned hashKeyCalls;  // the host's HashKey: by the reader, and for each default drawn
};

// A watched call, the ready ticks before the last one untimed, then the
// last one timed; nothing when that tick did not set eight slots and
// rebuild the player once.
std::optional<RedressTime> timeOneRedress();

}  // namespace wardrift::sim
