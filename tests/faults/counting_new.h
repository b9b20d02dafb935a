// This program's global operator new: counts allocations and live bytes, and
// can be told to throw std::bad_alloc at the k-th allocation from now.
#pragma once

#include <cstddef>

namespace wardrift::counting_new {

// Starts a window: counts allocations from 1, resets the peak to the bytes
// live now, and fails allocation number `failAt` (0: fails none).
void arm(std::size_t failAt);
// Ends the window; allocations go on being served, never failed.
void disarm();

std::size_t allocations();  // made since arm()
bool failed();              // whether the window failed one
std::size_t liveBytes();    // allocated by operator new and not yet freed
std::size_t peakBytes();    // the most live at any moment since arm()

}  // namespace wardrift::counting_new
