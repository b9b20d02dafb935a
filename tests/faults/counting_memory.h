// This program's memory: its own global operator new and its own reader's
// memory (the picks lists and the read block, replacing the library's), each
// counting its blocks and live bytes. The reader's memory can be told to fail
// at the k-th request from now; the plug-in's code has no other allocation
// to fail.
#pragma once

#include <cstddef>

namespace wardrift::counting_memory {

struct Tally {
  std::size_t requests = 0;  // made since arm()
  std::size_t live = 0;      // bytes allocated and not yet freed
  std::size_t peak = 0;      // the most live at any moment since arm()
};

// Starts a window: counts requests from 1, resets the peaks to the bytes
// live now, and fails list growth number `failAt` (0: fails none).
void arm(std::size_t failAt);
// Ends the window; requests go on being served, never failed.
void disarm();

bool failed();         // whether the window failed one
const Tally& lists();  // the reader's memory: the picks lists and the read block
const Tally& newed();  // operator new's

}  // namespace wardrift::counting_memory
