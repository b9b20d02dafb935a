/*
 * Puts operator new and the reader's memory hooks over realloc and free, with a separate tally for
 * each. Both meet in resize and release, which adjust the live bytes by the size stored in front
 * of the block. Between arm and disarm requests are counted and one chosen reader request can be
 * refused; those of operator new are counted but never refused on purpose.
 */
#include "counting_memory.h"

#include <cstdlib>
#include <new>

#include "catalogue/pick_list.h"

namespace wardrift::counting_memory {
namespace {

// Each block carries its size in front, so that a release can count it off.
// The header keeps malloc's alignment for what follows it.
constexpr std::size_t kHeader = 16;

// Gates only the counting and refusing of requests; live and peak are updated outside a window
// too, so that frees always balance.
bool armed = false;
bool failedOne = false;
std::size_t failAtRequest = 0;
Tally listTally;
Tally newTally;

std::size_t& sizeOf(unsigned char* block) {
  return *reinterpret_cast<std::size_t*>(block);
}

// Resizes (or, from null, allocates) a block of `tally`; null when it fails.
void* resize(Tally& tally, void* pointer, std::size_t size) {
  unsigned char* old =
      pointer == nullptr ? nullptr : static_cast<unsigned char*>(pointer) - kHeader;
  // Read before realloc, which may free the old block.
  std::size_t oldSize = old == nullptr ? 0 : sizeOf(old);
  auto* block = static_cast<unsigned char*>(std::realloc(old, size + kHeader));
  // On failure realloc leaves the old block valid, so the tally must stay as it was.
  if (block == nullptr) return nullptr;
  sizeOf(block) = size;
  // Unsigned wrap-around makes shrinking work: from 100 to 60 bytes the difference wraps, and
  // adding it lowers live by 40.
  tally.live += size - oldSize;
  if (tally.live > tally.peak) tally.peak = tally.live;
  return block + kHeader;
}

void release(Tally& tally, void* pointer) {
  if (pointer == nullptr) return;
  unsigned char* block = static_cast<unsigned char*>(pointer) - kHeader;
  tally.live -= sizeOf(block);
  std::free(block);
}

}  // namespace

void arm(std::size_t failAt) {
  armed = true;
  failedOne = false;
  failAtRequest = failAt;
  listTally.requests = newTally.requests = 0;
  listTally.peak = listTally.live;
  newTally.peak = newTally.live;
}

void disarm() {
  armed = false;
}
bool failed() {
  return failedOne;
}
const Tally& lists() {
  return listTally;
}
const Tally& newed() {
  return newTally;
}

}  // namespace wardrift::counting_memory

namespace wardrift {

using namespace counting_memory;

void* resizeReaderMemory(void* block, std::size_t bytes) noexcept {
  // The count moves only while armed. With failAt 3, the third request gets null before its block
  // is touched, and the fourth goes through to resize again.
  if (armed && ++listTally.requests == failAtRequest) {
    failedOne = true;
    return nullptr;
  }
  return resize(listTally, block, bytes);
}

void releaseReaderMemory(void* block) noexcept {
  release(listTally, block);
}

}  // namespace wardrift

using wardrift::counting_memory::newTally;

namespace {
void* allocate(std::size_t size) {
  if (wardrift::counting_memory::armed) ++newTally.requests;
  return wardrift::counting_memory::resize(newTally, nullptr, size);
}
void release(void* pointer) {
  wardrift::counting_memory::release(newTally, pointer);
}
}  // namespace

// The forms of delete must be replaced along with new, because the pointer handed out lies 16
// bytes into the block that free expects.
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
