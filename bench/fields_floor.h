// A reader stripped to what the benchmark files need, to show how close a
// reader of the four fields with vector compares can come to the limit (at
// best, with the file's rules costing nothing): one open and read of the
// whole file, then each line found and split by 16-byte vector compares over
// a 48-byte window, the slot's one or two digits, the HashKey calls on
// NUL-terminated names, an index of the item table made at each read (as the
// reader's), the picks appended, and the same draws and dressing calls.
//
// It keeps none of the file's other rules (CR LF, 511-byte pieces, Ctrl-Z,
// keywords, comments, sections after the first two lines, a line of 48
// bytes or more), so it is no reader: it holds for the generated files alone,
// and says so by reading the same catalogue as the reader or refusing to run.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "catalogue/clothes_catalogue.h"
#include "host/host_game.h"

namespace wardrift {

class FieldsFloor {
 public:
  // Checks, on `bytes` from memory, that the floor reads what the reader
  // reads; usable() is false when it does not.
  FieldsFloor(std::string path, const std::string& bytes, HostGame& host);

  bool usable() const { return usable_; }

  // The work once; false when the file read came up short or it was not
  // usable.
  bool run(HostGame& host, std::mt19937& engine);

 private:
  // Reads the first `size` bytes of buffer_ into `catalogue`; false at a line
  // the floor cannot read.
  bool readBuffer(std::size_t size, HostGame& host, ClothesCatalogue& catalogue);

  std::string path_;
  std::vector<char> buffer_;  // the file, then zero bytes as far as a window reaches
  std::size_t size_;
  bool usable_ = false;
};

}  // namespace wardrift
