// A path in the temporary folder that no other test, and no other run of
// these tests at the same time, uses.
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace wardrift {

inline std::filesystem::path uniqueTempPath(const std::string& name) {
  return std::filesystem::temp_directory_path() /
         ("wardrift-catalogue-" + name + "-" + std::to_string(std::random_device()()));
}

}  // namespace wardrift
