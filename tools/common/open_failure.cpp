#include "tools/common/open_failure.h"

#include <array>

#include "tools/common/utf8_file.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace wardrift {
namespace {

constexpr std::array<std::string_view, 6> kNames = {"missing", "held-open",  "no-permission",
                                                    "folder",  "not-a-file", "other"};

#ifdef _WIN32
OpenFailure ofSystemError(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return OpenFailure::kMissing;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return OpenFailure::kHeldOpen;
    case ERROR_ACCESS_DENIED:
      return OpenFailure::kNoPermission;
    default:
      return OpenFailure::kOther;
  }
}
#endif

}  // namespace

std::string_view openFailureName(OpenFailure failure) {
  return kNames[static_cast<std::size_t>(failure)];
}

#ifdef _WIN32
// Opened again as permissively as Windows allows: only a program that
// shares the file with no one keeps this open out.
OpenFailure whyNotReadable(const std::string& path) {
  std::wstring wide = openablePath(path).native();
  DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return ofSystemError(GetLastError());
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return OpenFailure::kFolder;
  HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return ofSystemError(GetLastError());
  DWORD type = GetFileType(file);
  CloseHandle(file);
  return type == FILE_TYPE_DISK ? OpenFailure::kOther : OpenFailure::kNotAFile;
}
#else
// Opened without waiting, for reading, only to see whether the system lets
// this user: a regular file's open does not wait anyway.
OpenFailure whyNotReadable(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return OpenFailure::kMissing;
    return errno == EACCES ? OpenFailure::kNoPermission : OpenFailure::kOther;
  }
  if (S_ISDIR(status.st_mode)) return OpenFailure::kFolder;
  if (!S_ISREG(status.st_mode)) return OpenFailure::kNotAFile;
  int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    return errno == EACCES || errno == EPERM ? OpenFailure::kNoPermission : OpenFailure::kOther;
  }
  close(descriptor);
  return OpenFailure::kOther;
}
#endif

}  // namespace wardrift
