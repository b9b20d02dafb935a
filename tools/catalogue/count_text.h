// A count with its noun, in the singular for one: "1 byte", "3 bytes".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wardrift {

inline std::string counted(std::uint64_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace wardrift
