/*
 * Reads a file into memory in chunks of 64 KiB and reports a failure in the result instead of
 * throwing it.
 */
#include "tools/common/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "tools/common/utf8_file.h"

namespace wardrift {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

WholeFile readWholeFile(const std::string& path, std::uint64_t maxBytes) {
  WholeFile result;
  std::unique_ptr<std::FILE, FileCloser> file(openUtf8File(path, "rb"));
  if (!file) {
    result.failure = WholeFile::Failure::kOpen;
    result.reason = std::strerror(errno);
    return result;
  }
  std::uint8_t chunk[1 << 16];
  while (std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get())) {
    // Tested before the chunk is added, so bytes stays within maxBytes: with a limit of 100000, a
    // second full chunk would make 131072 and is refused.
    if (result.bytes.size() + got > maxBytes) {
      result.failure = WholeFile::Failure::kTooLarge;
      return result;
    }
    result.bytes.insert(result.bytes.end(), chunk, chunk + got);
  }
  // fread gives 0 at the end and on an error alike.
  if (std::ferror(file.get())) {
    result.failure = WholeFile::Failure::kRead;
    result.reason = std::strerror(errno);
  }
  return result;
}

}  // namespace wardrift
