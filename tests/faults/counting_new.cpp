/*
 * Serves operator new and delete from malloc and free through one allocate and one release, which
 * keep the running totals. In a window opened by arm, one chosen allocation can be refused: the
 * throwing forms turn that null into std::bad_alloc, the nothrow forms hand it on. The count and
 * the failure flag stay readable after disarm, until the next arm.
 */
#include "counting_new.h"

#include <cstdlib>
#include <new>

namespace wardrift::counting_new {
namespace {

// Each block carries its size in front, so that delete can count it off.
// The header keeps malloc's alignment for what follows it.
constexpr std::size_t kHeader = 16;

bool armed = false;
bool failedOne = false;
std::size_t counted = 0;
std::size_t failAtAllocation = 0;
std::size_t live = 0;
std::size_t peak = 0;

void* allocate(std::size_t size) {
  if (armed) {
    ++counted;
    // Refused before malloc, so live and peak do not move. After arm(2) the second allocation is
    // refused but still counted, and the third goes on to malloc.
    if (counted == failAtAllocation) {
      failedOne = true;
      return nullptr;
    }
  }
  auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
  // A failure of malloc itself does not set failedOne.
  if (block == nullptr) return nullptr;
  *reinterpret_cast<std::size_t*>(block) = size;
  live += size;
  if (live > peak) peak = live;
  return block + kHeader;
}

void release(void* pointer) {
  if (pointer == nullptr) return;
  unsigned char* block = static_cast<unsigned char*>(pointer) - kHeader;
  live -= *reinterpret_cast<std::size_t*>(block);
  std::free(block);
}

}  // namespace

void arm(std::size_t failAt) {
  armed = true;
  failedOne = false;
  counted = 0;
  failAtAllocation = failAt;
  // Blocks from before the window are still live, so the peak cannot start at 0.
  peak = live;
}

void disarm() {
  armed = false;
}
std::size_t allocations() {
  return counted;
}
bool failed() {
  return failedOne;
}
std::size_t liveBytes() {
  return live;
}
std::size_t peakBytes() {
  return peak;
}

}  // namespace wardrift::counting_new

using wardrift::counting_new::allocate;
using wardrift::counting_new::release;

void* operator new(std::size_t size) {
  void* pointer = allocate(size);
  if (pointer == nullptr) throw std::bad_alloc();
  return pointer;
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size);
}
void operator delete(void* pointer) noexcept {
  release(pointer);
}
void operator delete[](void* pointer) noexcept {
  release(pointer);
}
// The size argument goes unused, since the header holds the size.
void operator delete(void* pointer, std::size_t) noexcept {
  release(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
  release(pointer);
}
void operator delete(void* pointer, const std::nothrow_t&) noexcept {
  release(pointer);
}
void operator delete[](void* pointer, const std::nothrow_t&) noexcept {
  release(pointer);
}
