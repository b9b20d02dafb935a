#include "tools/common/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "tools/common/utf8_file.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace wardrift {
namespace {

std::string notARegularFile(const char* kind) {
  return std::string(kind) + ", not a regular file";
}

}  // namespace

#ifdef _WIN32
// Only a file on a disk is a file here: the console, the NUL device or a
// pipe under a file's name is not one.
RegularFile openRegularFile(const std::string& path) {
  RegularFile opened;
  opened.file.reset(openUtf8File(path, "rb"));
  if (!opened.file) {
    opened.reason = std::strerror(errno);
    return opened;
  }
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(opened.file.get())));
  DWORD type = GetFileType(handle);
  if (type != FILE_TYPE_DISK) {
    opened.file.reset();
    opened.reason = notARegularFile(type == FILE_TYPE_PIPE ? "a pipe" : "a device");
    return opened;
  }
  LARGE_INTEGER size;
  if (GetFileSizeEx(handle, &size)) opened.size = static_cast<std::uint64_t>(size.QuadPart);
  return opened;
}
#else
namespace {

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "an unknown kind of file";
}

}  // namespace

// Opened without waiting, then taken only when it is a regular file: a plain
// open of a FIFO waits until some program opens it for writing, and a
// device such as /dev/zero never ends.
RegularFile openRegularFile(const std::string& path) {
  RegularFile opened;
  int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    opened.reason = std::strerror(errno);
    return opened;
  }
  struct stat status {};
  if (fstat(descriptor, &status) != 0) {
    opened.reason = std::strerror(errno);
  } else if (!S_ISREG(status.st_mode)) {
    opened.reason = notARegularFile(kindOf(status.st_mode));
  } else {
    // Reads of a regular file wait for the disk as reads should.
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    opened.file.reset(fdopen(descriptor, "rb"));
    if (opened.file) {
      opened.size = static_cast<std::uint64_t>(status.st_size);
      return opened;
    }
    opened.reason = std::strerror(errno);
  }
  close(descriptor);
  return opened;
}
#endif

WholeFile readWholeFile(const std::string& path, std::uint64_t maxBytes) {
  WholeFile result;
  RegularFile opened = openRegularFile(path);
  if (!opened.file) {
    result.failure = WholeFile::Failure::kOpen;
    result.reason = std::move(opened.reason);
    return result;
  }
  if (opened.size > maxBytes) {
    result.failure = WholeFile::Failure::kTooLarge;
    return result;
  }
  // The size when opened, as room to read into: the file may yet change.
  if (opened.size <= result.bytes.max_size()) {
    result.bytes.reserve(static_cast<std::size_t>(opened.size));
  }
  std::uint8_t chunk[1 << 16];
  while (std::size_t got = std::fread(chunk, 1, sizeof chunk, opened.file.get())) {
    if (result.bytes.size() + got > maxBytes) {
      result.failure = WholeFile::Failure::kTooLarge;
      return result;
    }
    result.bytes.insert(result.bytes.end(), chunk, chunk + got);
  }
  if (std::ferror(opened.file.get())) {
    result.failure = WholeFile::Failure::kRead;
    result.reason = std::strerror(errno);
  }
  return result;
}

}  // namespace wardrift
