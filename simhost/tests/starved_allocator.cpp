/*
 * Swaps a module's import slots for malloc, calloc and realloc with functions that count each
 * request and answer null above a size limit. One static record holds the limit, the slots, the
 * functions they held and the counts, so one module is starved at a time. starveAllocations fills
 * the record, the replacements read it on each call, and endStarvation uses it to undo the swap.
 */
#include "simhost/tests/starved_allocator.h"

#include <cstdint>

#include "simhost/tests/import_slot.h"

namespace wardrift::sim {
namespace {

enum Import { kMalloc, kCalloc, kRealloc, kImports };
constexpr const char* kNames[kImports] = {"malloc", "calloc", "realloc"};

struct Starvation {
  std::size_t largestGranted = 0;
  void** slots[kImports] = {};
  void* originals[kImports] = {};
  StarvedRequests requests;
};
Starvation starvation;

template <typename Fn>
Fn original(Import import) {
  return reinterpret_cast<Fn>(starvation.originals[import]);
}

// Counts the request and decides on it; the limit itself is still granted. With a limit of 200, a
// request for 200 bytes passes and one for 201 is refused.
bool refused(std::size_t bytes) {
  ++starvation.requests.made;
  if (bytes <= starvation.largestGranted) return false;
  ++starvation.requests.refused;
  return true;
}

void* starvedMalloc(std::size_t bytes) {
  return refused(bytes) ? nullptr : original<void* (*)(std::size_t)>(kMalloc)(bytes);
}

void* starvedCalloc(std::size_t count, std::size_t size) {
  // The product is taken in 64 bits so that it cannot wrap where size_t has 32: 65536 items of
  // 65536 bytes would come out as 0 and be granted. Above SIZE_MAX it counts as SIZE_MAX.
  std::uint64_t bytes = std::uint64_t{count} * size;
  if (refused(bytes > SIZE_MAX ? SIZE_MAX : static_cast<std::size_t>(bytes))) return nullptr;
  return original<void* (*)(std::size_t, std::size_t)>(kCalloc)(count, size);
}

// A refused realloc leaves the block as it was, as the runtime's does.
void* starvedRealloc(void* block, std::size_t bytes) {
  return refused(bytes) ? nullptr : original<void* (*)(void*, std::size_t)>(kRealloc)(block, bytes);
}

}  // namespace

bool starveAllocations(HMODULE module, std::size_t largestGranted) {
  // Slots are looked up into a local array first, so that a module importing none of the three
  // leaves the record untouched.
  void** slots[kImports];
  bool any = false;
  for (int i = 0; i < kImports; ++i) {
    slots[i] = importSlot(module, "msvcrt.dll", kNames[i]);
    any = any || slots[i] != nullptr;
  }
  if (!any) return false;
  void* replacements[kImports] = {reinterpret_cast<void*>(&starvedMalloc),
                                  reinterpret_cast<void*>(&starvedCalloc),
                                  reinterpret_cast<void*>(&starvedRealloc)};
  // Clears the counts and slots of an earlier run. That run must have been ended: otherwise the
  // starved functions would be saved as the originals and call themselves.
  starvation = {};
  starvation.largestGranted = largestGranted;
  for (int i = 0; i < kImports; ++i) {
    if (slots[i] == nullptr) continue;
    starvation.slots[i] = slots[i];
    starvation.originals[i] = replaceImport(slots[i], replacements[i]);
  }
  return true;
}

void endStarvation() {
  for (int i = 0; i < kImports; ++i) {
    if (starvation.slots[i] != nullptr) replaceImport(starvation.slots[i], starvation.originals[i]);
    // A cleared slot makes a second call do nothing, so a test may end the starvation itself and
    // again in its teardown. The counts stay readable.
    starvation.slots[i] = nullptr;
  }
}

StarvedRequests starvedRequests() {
  return starvation.requests;
}

}  // namespace wardrift::sim
