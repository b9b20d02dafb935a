// The game's executable read into memory, refused when it is too large to be
// one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wardrift::doctor {

inline constexpr std::uint64_t kMaxExecutableFileSize = 256u << 20;

struct FileReadResult {
  std::optional<std::vector<std::uint8_t>> bytes;
  std::string error;  // one line, when there are no bytes
};

FileReadResult readExecutableFile(const std::string& path);

}  // namespace wardrift::doctor
