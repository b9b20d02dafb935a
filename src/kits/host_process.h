// The host process as the kits see it: where the host executable lies and
// its code bytes; for the tick event, the modules loaded into it. The Windows
// kit binds it to the real process; tests bind it to a substitute host's
// memory.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/host_types.h"

namespace wardrift {

class HostProcess {
 public:
  // The host executable's load address minus the address it expects
  // (0x400000), modulo 2^32. The kits add it to every host address they
  // write or read.
  virtual HostAddress loadAddressDifference() = 0;

  // Copies `size` bytes at `address` (already adjusted); false, and nothing
  // read, when they are not all the game's memory.
  virtual bool read(HostAddress address, void* out, std::size_t size) = 0;

  // Writes `size` bytes at `address` (already adjusted): makes them writable
  // and executable, writes, puts back the protection they had and flushes the
  // instruction cache for them. False, and nothing written, when they cannot
  // all be made writable.
  virtual bool write(HostAddress address, const void* bytes, std::size_t size) = 0;

  // Gives the call standing at `site` (already adjusted) the displacement
  // `displacement` by the stores of planCallRewrite (call_rewrite.h), with
  // the same protection change as write(), made for all 5 bytes before the
  // first store: a thread executing the call sees it old or new, never
  // mixed. False, and nothing written, when the 5 bytes cannot all be made
  // writable.
  virtual bool rewriteCall(HostAddress site, std::uint32_t displacement) = 0;

 protected:
  ~HostProcess() = default;
};

// The process the plug-in runs in, where the tick event chains through the
// routine that the tick site called: that routine may be another module's.
class RunningProcess : public HostProcess {
 public:
  // Keeps the module whose image holds `code` loaded until the process ends:
  // FreeLibrary no longer unloads it. False when `code` lies in no module's
  // image or the module cannot be kept. It takes the loader's locks: called
  // at start-up only, on the thread that holds the loader lock already,
  // never on a host thread's pass.
  virtual bool keepModuleLoaded(HostAddress code) = 0;

 protected:
  ~RunningProcess() = default;
};

}  // namespace wardrift
