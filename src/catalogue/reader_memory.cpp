// The reader's memory, alone in its file: a test program that defines both
// functions itself replaces this file's, as it would operator new.
#include "catalogue/reader_memory.h"

#include <cstdlib>

namespace wardrift {

void* resizeReaderMemory(void* block, std::size_t bytes) noexcept {
  return std::realloc(block, bytes);
}

void releaseReaderMemory(void* block) noexcept {
  std::free(block);
}

}  // namespace wardrift
