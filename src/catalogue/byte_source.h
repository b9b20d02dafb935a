// Where the catalogue reader's bytes come from: a file opened in binary mode,
// or memory. Text-mode rules are applied by the reader, not here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

#include "host/host_game.h"

namespace wardrift {

class ByteSource {
 public:
  // Fills up to out.size() bytes; returns how many. 0 means the end, or a
  // read error (then failed() is true).
  virtual std::size_t read(std::span<std::uint8_t> out) = 0;
  virtual bool failed() const = 0;

 protected:
  ~ByteSource() = default;
};

// A file opened for binary reading, closed when the object goes away. On
// Windows the path is wide, so that any folder name opens.
class FileByteSource final : public ByteSource {
 public:
  explicit FileByteSource(const PathChar* path) : file_(open(path)) {}
  ~FileByteSource() {
    if (file_ != nullptr) std::fclose(file_);
  }
  FileByteSource(const FileByteSource&) = delete;
  FileByteSource& operator=(const FileByteSource&) = delete;

  bool isOpen() const { return file_ != nullptr; }
  std::size_t read(std::span<std::uint8_t> out) override {
    return std::fread(out.data(), 1, out.size(), file_);
  }
  bool failed() const override { return std::ferror(file_) != 0; }

 private:
  static std::FILE* open(const PathChar* path) {
#ifdef _WIN32
    return _wfopen(path, L"rb");
#else
    return std::fopen(path, "rb");
#endif
  }

  std::FILE* file_;
};

class MemoryByteSource final : public ByteSource {
 public:
  explicit MemoryByteSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t read(std::span<std::uint8_t> out) override;
  bool failed() const override { return false; }

 private:
  std::span<const std::uint8_t> bytes_;
};

}  // namespace wardrift
