// Which file a path reaches, whatever links lead there: a symbolic link, a
// folder reached through a linked folder, or another hard link of the file.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace wardrift {

struct FileIdentity {
  std::uint64_t volume;  // the device; on Windows the volume's serial number
  std::uint64_t index;   // the inode; on Windows the file index on that volume
  auto operator<=>(const FileIdentity&) const = default;
};

// `path` is UTF-8; none when it reaches nothing that can be asked. Neither
// opens nor reads the file itself, so a FIFO or a device is asked safely.
std::optional<FileIdentity> fileIdentity(const std::string& path);

}  // namespace wardrift
