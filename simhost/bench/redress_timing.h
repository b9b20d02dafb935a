// The wall time of one re-dress in the simulated host, as the host meets it:
// the tick that brings the count to 0, which reads the shop file, draws and
// dresses the player; and of a plain read of the same file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace wardrift::sim {

// Replaces data\shopping.dat beside this program.
void putShopFile(const std::string& bytes);

struct RedressTime {
  double nanoseconds;     // the re-dress tick alone
  unsigned hashKeyCalls;  // the host's HashKey: by the reader, and for each default drawn
};

// One fopen, one fread of the whole shop file and one fclose, the reference
// the re-dress is set against; nothing when the read comes up short.
std::optional<double> timeOneRawRead(std::size_t size);

// The simulated host's own HashKey, which logs every call, over `calls`
// calls with names like the large catalogue's: the part of a re-dress that
// is the simulated host's and not the plug-in's. Microseconds.
double timeHashKeyCalls(unsigned calls);

// A watched call, the ready ticks before the last one untimed, then the
// last one timed; nothing when that tick did not set eight slots and
// rebuild the player once.
std::optional<RedressTime> timeOneRedress();

}  // namespace wardrift::sim
