// The host process as the kits see it: where the host executable lies, its
// code bytes, and calls into its routines. The Windows kit binds it to the
// real process; tests bind it to a substitute host's memory.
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

  // Copies `size` bytes at `address` (already adjusted).
  virtual void read(HostAddress address, void* out, std::size_t size) = 0;

  // Writes `size` bytes at `address` (already adjusted): makes them writable
  // and executable, writes, puts back the protection they had and flushes the
  // instruction cache for them. Nothing is written when they cannot be made
  // writable.
  virtual void write(HostAddress address, const void* bytes, std::size_t size) = 0;

  // Calls the routine at `address`: no arguments, 32-bit result.
  virtual std::uint32_t callRoutine(HostAddress address) = 0;

 protected:
  ~HostProcess() = default;
};

}  // namespace wardrift
