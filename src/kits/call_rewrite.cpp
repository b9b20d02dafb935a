#include "kits/call_rewrite.h"

#include <cstring>

#include "kits/x86_code.h"

namespace wardrift {
namespace {

constexpr HostAddress kAtomicSpan = 8;  // what one locked compare-exchange covers

bool insideOneAtomicSpan(HostAddress address, std::size_t size) {
  return address % kAtomicSpan + size <= kAtomicSpan;
}

}  // namespace

CallRewrite planCallRewrite(HostAddress site, std::uint32_t displacement) {
  std::array<std::uint8_t, 4> bytes;
  std::memcpy(bytes.data(), &displacement, sizeof displacement);  // x86: little-endian
  HostAddress first = site + 1;
  if (insideOneAtomicSpan(first, sizeof displacement)) {
    return {{CodeStore{first, bytes, 4, true}}, 1};
  }
  // The displacement starts at offset 5, 6 or 7 of its aligned 8 bytes: the
  // site's first two bytes start at 4, 5 or 6, inside the same 8.
  return {{CodeStore{site, {kSelfJump[0], kSelfJump[1]}, 2, true},
           CodeStore{first + 1, {bytes[1], bytes[2], bytes[3]}, 3, false},
           CodeStore{site, {kCallOpcode, bytes[0]}, 2, true}},
          3};
}

}  // namespace wardrift
