// Test helper: a fresh folder under the system's temporary one, removed with
// everything in it when the helper goes.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "tools/common/utf8_file.h"

namespace wardrift::testing_support {

class TemporaryFolder {
 public:
  TemporaryFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("wardrift-tools-test-" + std::to_string(std::random_device()()))) {
    std::filesystem::create_directories(path_);
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  // Where `name` stands in it, UTF-8, whether or not anything is there.
  std::string at(const std::string& name) const { return utf8FromPath(path_ / name); }
  // `content` written to `name` in it: the file's path.
  std::string file(const std::string& name, const std::string& content) const {
    std::ofstream(path_ / name, std::ios::binary) << content;
    return at(name);
  }
  std::string path() const { return utf8FromPath(path_); }

 private:
  std::filesystem::path path_;
};

}  // namespace wardrift::testing_support
