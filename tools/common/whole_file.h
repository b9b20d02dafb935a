// Reads a whole file as bytes, for the offline tools.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace wardrift {

struct WholeFile {
  enum class Failure { kNone, kOpen, kRead, kTooLarge };
  std::vector<std::uint8_t> bytes;  // unchanged; complete only without a failure
  Failure failure = Failure::kNone;
  std::string reason;  // the system's reason, for kOpen and kRead
};

// `path` is UTF-8. Reads in chunks up to `maxBytes` rather than trusting a size from seeking:
// the path may name a pipe or a device.
WholeFile readWholeFile(const std::string& path,
                        std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());

}  // namespace wardrift
