// One slot's list of picks: a growable array whose growth is a checked
// result, so that running out of memory on a host thread is an answer the
// reader gets, not an exception.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "catalogue/reader_memory.h"
#include "host/host_types.h"

namespace wardrift {

struct ClothingPick {
  Key itemKey;
  Key partKey;

  bool operator==(const ClothingPick&) const = default;
};

class PickList {
 public:
  PickList() = default;
  PickList(PickList&& other) noexcept;
  PickList& operator=(PickList&& other) noexcept;
  PickList(const PickList&) = delete;
  PickList& operator=(const PickList&) = delete;
  ~PickList();

  // Appends one pick; false, with the list as it was, when there is no
  // memory for it.
  [[nodiscard]] bool append(ClothingPick pick) noexcept;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const ClothingPick& operator[](std::size_t i) const { return picks_[i]; }
  const ClothingPick* begin() const { return picks_; }
  const ClothingPick* end() const { return picks_ + size_; }
  operator std::span<const ClothingPick>() const { return {picks_, size_}; }

  friend bool operator==(const PickList& list, std::span<const ClothingPick> picks);
  friend bool operator==(const PickList& a, const PickList& b) {
    return a == std::span<const ClothingPick>(b);
  }

 private:
  ClothingPick* picks_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace wardrift
