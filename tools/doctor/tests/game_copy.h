// Test helper: a copy of the game in a fresh temporary folder, holding the
// executable and whichever files beside it a test puts there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/common/tests/temporary_folder.h"
#include "tools/common/utf8_file.h"
#include "tools/doctor/doctor.h"

namespace wardrift::doctor::testing_support {

using wardrift::testing_support::TemporaryFolder;

struct DoctorRun {
  int exitCode;
  std::string out;
  std::string err;
  std::string closePrompt;
};

class GameCopy {
 public:
  // One level down: the folder above the game is the test's own, not the
  // system's temporary folder with whatever programs others left there.
  GameCopy() : folder_(pathFromUtf8(root_.at("game"))) {
    std::filesystem::create_directories(folder_);
  }

  // Moves the game into a subfolder named `name` (UTF-8). Call before
  // writing any file.
  void moveInto(const std::string& name) {
    folder_ /= pathFromUtf8(name);
    std::filesystem::create_directories(folder_);
  }

  // Moves the game into a subfolder whose full path, with its final
  // separator, has `length` characters as Windows shows it to the game:
  // natively, on wine's drive Z: ("Z:" before the path).
  void nestTo(std::size_t length) {
#ifdef _WIN32
    std::size_t shown = folder_.string().size() + 1;
#else
    std::size_t shown = folder_.string().size() + 1 + 2;
#endif
    moveInto(std::string(length - shown - 1, 'x'));
  }

  // Writes a file at `relative` (with '/' between folders) in the copy.
  void write(std::string_view relative, std::string_view content) const {
    std::filesystem::path path = folder_ / pathFromUtf8(std::string(relative)).make_preferred();
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << content;
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
  }
  void write(std::string_view relative, const std::vector<std::uint8_t>& bytes) const {
    write(relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
  void writeExecutable(const std::vector<std::uint8_t>& bytes) const {
    write(kExecutable, bytes);
  }
  void makeFolder(std::string_view relative) const {
    std::filesystem::create_directories(folder_ / pathFromUtf8(std::string(relative)));
  }

  std::string folder() const {
    return utf8FromPath(folder_);
  }
  std::string executable() const {
    return utf8FromPath(folder_ / kExecutable);
  }

  // The doctor on the game's executable, after `options`.
  DoctorRun run(std::vector<std::string> options = {}) const {
    options.push_back(executable());
    return runWith(options);
  }
  // The doctor with `args`, started as if from `program` (in the copy) on a
  // system that asks for `systemLanguages` (none: English), its lines as
  // wide as its longest: these tests read what it says, the text writer's
  // own tests how it wraps.
  DoctorRun runWith(const std::vector<std::string>& args,
                    std::string_view program = "wardrift-doctor.exe",
                    std::vector<std::string> systemLanguages = {}) const {
    std::string own = utf8FromPath(folder_ / pathFromUtf8(std::string(program)));
    ToolResult result = runDoctor(args, {own, kUnwrapped, std::move(systemLanguages)});
    return {result.exitCode, std::move(result.out), std::move(result.err),
            std::move(result.closePrompt)};
  }

  // `text` with the copy's folder as GAME and every separator after it as
  // '/', in JSON's escaping as in plain text: the same on every system.
  std::string withoutFolder(std::string text) const {
    std::string plain = folder();
    std::string escaped;
    for (char c : plain) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    text = replacedAll(text, escaped, "GAME");
    text = replacedAll(text, plain, "GAME");
    text = replacedAll(text, "\\\\", "/");
    return replacedAll(text, "GAME\\", "GAME/");
  }

 private:
  static std::string replacedAll(const std::string& text, std::string_view from,
                                 std::string_view to) {
    std::string out;
    for (std::size_t at = 0;;) {
      std::size_t next = text.find(from, at);
      out.append(text, at, next == std::string::npos ? std::string::npos : next - at);
      if (next == std::string::npos) return out;
      out += to;
      at = next + from.size();
    }
  }

  static constexpr const char* kExecutable = "game.exe";
  static constexpr std::size_t kUnwrapped = 100000;
  TemporaryFolder root_;
  std::filesystem::path folder_;
};

}  // namespace wardrift::doctor::testing_support
