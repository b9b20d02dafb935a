// Where the reader's memory comes from: the picks lists and the block the
// file is read into. realloc and free, each request a checked result: nothing
// on the game's threads throws for want of memory.
#pragma once

#include <cstddef>

namespace wardrift {

// Null when there is no memory; `block` then stays as it was.
void* resizeReaderMemory(void* block, std::size_t bytes) noexcept;
void releaseReaderMemory(void* block) noexcept;

}  // namespace wardrift
