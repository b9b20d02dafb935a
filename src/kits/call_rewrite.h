// A new displacement for a call that stands in host code while game threads
// may be executing it, as the stores that make it: no thread ever executes
// the call half old and half new.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "host/host_types.h"

namespace wardrift {

// Bytes at `address`, stored in one step when `atomic` (they then lie inside
// one aligned 8 bytes, which no cache line or page boundary splits). After
// each store, every processor is made to see it before the next is made.
struct CodeStore {
  HostAddress address;
  std::array<std::uint8_t, 4> bytes;
  std::uint8_t size;
  bool atomic;
};

struct CallRewrite {
  std::array<CodeStore, 3> stores;
  std::size_t count;

  const CodeStore* begin() const { return stores.data(); }
  const CodeStore* end() const { return stores.data() + count; }
};

// The stores that give the call at `site` the displacement `displacement`.
// A displacement inside one aligned 8 bytes is one atomic store. Otherwise
// (it crosses an 8-byte boundary, perhaps a cache line's or a page's) the
// site is parked: its first two bytes, which then lie inside one aligned 8,
// become a jump to itself in one store, so a thread that arrives waits there;
// the last three bytes of the displacement are stored, which no thread then
// executes; and the call's opcode and first displacement byte come back in
// one store. The bytes at rest are the call, old or new.
CallRewrite planCallRewrite(HostAddress site, std::uint32_t displacement);

}  // namespace wardrift
