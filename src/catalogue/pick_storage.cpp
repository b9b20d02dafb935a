// The picks lists' memory, alone in its file: a test program that defines
// both functions itself replaces this file's, as it would operator new.
#include <cstdlib>

#include "catalogue/pick_list.h"

namespace wardrift {

void* resizePickStorage(void* block, std::size_t bytes) noexcept {
  return std::realloc(block, bytes);
}

void releasePickStorage(void* block) noexcept {
  std::free(block);
}

}  // namespace wardrift
