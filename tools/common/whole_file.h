// Reads a whole file as bytes, for the offline tools.
#pragma once

#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace wardrift {

struct WholeFile {
  enum class Failure { kNone, kOpen, kRead, kTooLarge };
  std::vector<std::uint8_t> bytes;  // unchanged; complete only without a failure
  Failure failure = Failure::kNone;
  std::string reason;  // the system's reason, for kOpen and kRead
};

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// A regular file opened for binary reading, as readWholeFile opens it, for a
// reader that takes it piece by piece.
struct RegularFile {
  std::unique_ptr<std::FILE, FileCloser> file;  // none when it is not open
  std::uint64_t size = 0;                       // when it was opened
  std::string reason;                           // why it is not open
};

// `path` is UTF-8; only a regular file opens, and nothing is waited on.
RegularFile openRegularFile(const std::string& path);

// `path` is UTF-8. Only a regular file is read; anything else under that
// name, such as a FIFO or a device, fails to open with a reason such as
// "a FIFO, not a regular file", and is never waited on. Reads in chunks up
// to `maxBytes`, the size at opening being no promise: the file may change
// while it is read.
WholeFile readWholeFile(const std::string& path,
                        std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());

}  // namespace wardrift
