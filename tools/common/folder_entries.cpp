/*
 * Lists a folder in one pass, with the wide find calls on Windows and std::filesystem elsewhere.
 * Both versions give an empty list when the path is missing or is no folder. Any other error
 * throws through cannotList, even halfway, and what was gathered until then is dropped.
 */
#include "tools/common/folder_entries.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "tools/common/utf8_file.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace wardrift {
namespace {

[[noreturn]] void cannotList(const std::string& folder, const std::error_code& error) {
  throw std::runtime_error("cannot list the folder " + folder + ": " + error.message());
}

}  // namespace

#ifdef _WIN32
std::vector<FolderEntry> folderEntries(const std::string& folder) {
  std::wstring pattern = openablePath(folder).native();
  // "C:\Games" becomes "C:\Games\*", and a path that ends in a separator gets the star alone.
  if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\';
  pattern += L'*';
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
        error == ERROR_DIRECTORY) {
      return {};
    }
    cannotList(folder, std::error_code(static_cast<int>(error), std::system_category()));
  }
  std::vector<FolderEntry> entries;
  do {
    std::wstring_view name(found.cFileName);
    if (name == L"." || name == L"..") continue;
    entries.push_back({utf8FromPath(std::filesystem::path(name)),
                       (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
  } while (FindNextFileW(search, &found));
  // Read before FindClose, which may overwrite it. FindNextFileW fails both at the end and on an
  // error, and this code alone tells which.
  DWORD error = GetLastError();
  FindClose(search);
  if (error != ERROR_NO_MORE_FILES) {
    cannotList(folder, std::error_code(static_cast<int>(error), std::system_category()));
  }
  return entries;
}
#else
std::vector<FolderEntry> folderEntries(const std::string& folder) {
  std::vector<FolderEntry> entries;
  std::error_code error;
  std::filesystem::directory_iterator entry(pathFromUtf8(folder), error), end;
  for (; !error && entry != end; entry.increment(error)) {
    // An entry whose kind cannot be read goes in as no folder; with an error code of its own it
    // does not end the loop.
    std::error_code kindError;
    entries.push_back({utf8FromPath(entry->path().filename()), entry->is_directory(kindError)});
  }
  if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
    return {};
  }
  if (error) cannotList(folder, error);
  return entries;
}
#endif

}  // namespace wardrift
