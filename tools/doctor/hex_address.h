// A 32-bit value written as 0x and eight hex digits, as the reports show
// addresses and signatures.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace wardrift::doctor {

inline std::string hex32(std::uint32_t value) {
  char text[11];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
  return text;
}

}  // namespace wardrift::doctor
