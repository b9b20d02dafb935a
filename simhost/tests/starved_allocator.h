// The C runtime's allocator failing under a loaded module: its imports of
// msvcrt.dll's malloc, calloc and realloc replaced by ones that refuse every
// request above a size, as when memory runs out for real, and pass the
// others on.
#pragma once

#include <windows.h>

#include <cstddef>

namespace wardrift::sim {

struct StarvedRequests {
  int made = 0;     // requests the module made through the replaced imports
  int refused = 0;  // of them, those answered with null
};

// Replaces those of the three that `module` imports by name (the plug-in
// allocates through realloc alone); false, with nothing replaced, when it
// imports none of them.
bool starveAllocations(HMODULE module, std::size_t largestGranted);

// Puts the imports back as they were.
void endStarvation();

StarvedRequests starvedRequests();

}  // namespace wardrift::sim
