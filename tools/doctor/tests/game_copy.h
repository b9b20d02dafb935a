// Test helper: a copy of the game in a fresh temporary folder, holding the
// executable and whichever files beside it a test puts there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/doctor/doctor.h"

namespace wardrift::doctor::testing_support {

struct DoctorRun {
  int exitCode;
  std::string out;
  std::string err;
};

class GameCopy {
 public:
  GameCopy() {
    std::random_device device;
    root_ = std::filesystem::temp_directory_path() /
            ("wardrift-doctor-test-" + std::to_string(device()));
    folder_ = root_;
    std::filesystem::create_directories(folder_);
  }
  ~GameCopy() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  // Moves the game into a subfolder whose full path, with its final
  // separator, has `length` characters. Call before writing any file.
  void nestTo(std::size_t length) {
    std::size_t parent = folder_.string().size() + 1;
    folder_ /= std::string(length - parent - 1, 'x');
    std::filesystem::create_directories(folder_);
  }
  GameCopy(const GameCopy&) = delete;
  GameCopy& operator=(const GameCopy&) = delete;

  // Writes a file at `relative` (with '/' between folders) in the copy.
  void write(std::string_view relative, std::string_view content) {
    std::filesystem::path path = folder_ / std::filesystem::path(relative).make_preferred();
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << content;
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
  }
  void writeExecutable(const std::vector<std::uint8_t>& bytes) {
    write(kExecutable, std::string(bytes.begin(), bytes.end()));
  }

  std::string executable() const { return (folder_ / kExecutable).string(); }

  DoctorRun run(std::vector<std::string> options = {}) const {
    options.push_back(executable());
    std::ostringstream out, err;
    int code = runDoctor(options, out, err);
    return {code, out.str(), err.str()};
  }

 private:
  static constexpr const char* kExecutable = "game.exe";
  std::filesystem::path root_;
  std::filesystem::path folder_;
};

}  // namespace wardrift::doctor::testing_support
