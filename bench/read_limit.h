// The limit of a re-dress's work, which the reader is measured against, on
// the same bytes: one open and read of the whole file, one memchr pass for
// its line ends, the HashKey calls the reader makes on the same names in the
// same order, the item lookups in an index of its own made beforehand, the
// picks appended, and the draws. What no reader of the file can leave out.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "catalogue/clothes_catalogue.h"
#include "host/host_game.h"
#include "limit_item_index.h"

namespace wardrift {

// One open and read of the whole file at `path` into `buffer`, which has room
// for one byte more: true when exactly `size` bytes came.
bool readWholeFileOnce(const std::string& path, std::vector<char>& buffer, std::size_t size);

// A re-dress's draws and dressing calls, once its catalogue is read.
void dressFrom(const ClothesCatalogue& catalogue, HostGame& host, std::mt19937& engine);

class ReadLimit {
 public:
  // Plans the work from one read of `bytes` (the file at `path`) from
  // memory, with `host`'s key function and item table.
  ReadLimit(std::string path, const std::string& bytes, HostGame& host);

  // The limit's work once, with `host`'s key function and dressing calls;
  // false when the file read came up short.
  bool run(HostGame& host, std::mt19937& engine);

  // The HashKey calls of one run, draws left out.
  std::size_t hashKeyCalls() const;

 private:
  // One entry line of four fields, as the reader met it.
  struct Entry {
    std::string item;
    std::string part;  // empty when the item was not taken
    std::uint32_t slot;
    bool lookedUp;  // its slot was in range
  };

  std::string path_;
  std::vector<char> buffer_;
  std::size_t size_;
  std::vector<Entry> entries_;
  LimitItemIndex items_;
};

}  // namespace wardrift
