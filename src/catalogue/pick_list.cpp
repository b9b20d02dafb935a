/*
 * Keeps one slot's picks in a single block with one owner: moves hand it over and leave the source
 * empty but usable. Growth changes no field until the larger block exists.
 */
#include "catalogue/pick_list.h"

#include <algorithm>
#include <utility>

namespace wardrift {

PickList::PickList(PickList&& other) noexcept
    : picks_(std::exchange(other.picks_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

PickList& PickList::operator=(PickList&& other) noexcept {
  // Without this test a self-move would free the block and then store its dangling pointer back.
  if (this != &other) {
    releaseReaderMemory(picks_);
    picks_ = std::exchange(other.picks_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
  }
  return *this;
}

PickList::~PickList() {
  releaseReaderMemory(picks_);
}

bool PickList::append(ClothingPick pick) noexcept {
  if (size_ == capacity_) {
    // Doubling, from room for eight picks: appending stays linear.
    constexpr std::size_t kMost = SIZE_MAX / 2 / sizeof(ClothingPick);
    // Keeps the doubled byte count within size_t: with 32-bit sizes and 8-byte picks the limit is
    // 268435455.
    if (capacity_ > kMost) return false;
    std::size_t capacity = capacity_ == 0 ? 8 : capacity_ * 2;
    void* grown = resizeReaderMemory(picks_, capacity * sizeof(ClothingPick));
    if (grown == nullptr) return false;
    picks_ = static_cast<ClothingPick*>(grown);
    capacity_ = capacity;
  }
  picks_[size_++] = pick;
  return true;
}

bool operator==(const PickList& list, std::span<const ClothingPick> picks) {
  // The four-iterator form compares lengths too, so a mere prefix is unequal.
  return std::equal(list.begin(), list.end(), picks.begin(), picks.end());
}

}  // namespace wardrift
