// Reads a whole file as bytes.
#pragma once

#include <optional>
#include <string>

namespace wardrift {

// The file's bytes, unchanged; none when it cannot be opened or read, with
// `error` set to the system's reason.
std::optional<std::string> readWholeFile(const std::string& path, std::string& error);

}  // namespace wardrift
