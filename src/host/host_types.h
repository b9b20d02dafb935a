// The host's two basic types, shared by every layer and by the kits.
#pragma once

#include <cstdint>

namespace wardrift {

// A value that the host's HashKey makes from a name.
using Key = std::uint32_t;

// An address in the host's 32-bit address space (0 is null).
using HostAddress = std::uint32_t;

}  // namespace wardrift
