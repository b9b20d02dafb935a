/*
 * Asks the system which volume and which file on it a path leads to, so that two paths can be
 * compared by those numbers. Windows needs a handle for the question, while stat elsewhere takes
 * the path and follows symbolic links; a failure on either gives nullopt.
 */
#include "tools/common/file_identity.h"

#include "tools/common/utf8_file.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace wardrift {

#ifdef _WIN32
std::optional<FileIdentity> fileIdentity(const std::string& path) {
  // No access asked for: only the file's information. Backup semantics
  // open a folder too.
  HANDLE handle = CreateFileW(openablePath(path).c_str(), 0,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information;
  bool known = GetFileInformationByHandle(handle, &information) != 0;
  // Closed before the result is tested, so the failing return leaks no handle.
  CloseHandle(handle);
  if (!known) return std::nullopt;
  return FileIdentity{information.dwVolumeSerialNumber,
                      std::uint64_t{information.nFileIndexHigh} << 32 | information.nFileIndexLow};
}
#else
std::optional<FileIdentity> fileIdentity(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                      static_cast<std::uint64_t>(status.st_ino)};
}
#endif

}  // namespace wardrift
