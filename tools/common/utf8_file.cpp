#include "tools/common/utf8_file.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace wardrift {
#ifdef _WIN32
namespace {

// The full path the system makes of `path`: the current folder's before a
// relative one, every "/" as "\\", no "." or ".."; empty when it cannot.
// (std::filesystem::absolute leaves an absolute path as it is and takes a
// share's path for one on the current drive.)
std::wstring fullPathOf(const std::wstring& path) {
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    DWORD length =
        GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return {};
    if (length < full.size()) {
      full.resize(length);
      return full;
    }
    full.resize(length);  // the room it needs, its NUL counted
  }
}

}  // namespace
#endif

std::filesystem::path pathFromUtf8(const std::string& path) {
  return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

std::string utf8FromPath(const std::filesystem::path& path) {
  std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::filesystem::path openablePath(const std::string& path) {
  std::filesystem::path plain = pathFromUtf8(path);
#ifdef _WIN32
  // The folder calls' limit, the lower of the two.
  constexpr std::size_t kLongestPlainPath = 247;
  const std::wstring& given = plain.native();
  if (given.starts_with(L"\\\\?\\") || given.starts_with(L"\\\\.\\")) return plain;
  std::wstring full = fullPathOf(given);
  if (full.size() <= kLongestPlainPath) return plain;
  if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
#else
  return plain;
#endif
}

std::FILE* openUtf8File(const std::string& path, const char* mode) {
#ifdef _WIN32
  std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
  return _wfopen(openablePath(path).c_str(), wideMode.c_str());
#else
  return std::fopen(path.c_str(), mode);
#endif
}

}  // namespace wardrift
