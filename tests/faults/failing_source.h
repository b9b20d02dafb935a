// A byte source that fails as a disk would: it hands out its first `good`
// bytes, at most `chunk` a read, then reports a read error.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "catalogue/byte_source.h"

namespace wardrift {

class FailingSource final : public ByteSource {
 public:
  FailingSource(std::string bytes, std::size_t good, std::size_t chunk = SIZE_MAX)
      : bytes_(std::move(bytes)), good_(std::min(good, bytes_.size())), chunk_(chunk) {}
  std::size_t read(std::span<std::uint8_t> out) override {
    std::size_t n = std::min({out.size(), good_ - pos_, chunk_});
    if (n == 0) failed_ = true;
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_), n, out.begin());
    pos_ += n;
    return n;
  }
  bool failed() const override { return failed_; }

 private:
  std::string bytes_;
  std::size_t good_;
  std::size_t chunk_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

}  // namespace wardrift
