#include "tools/common/console_text.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <string>
#endif

namespace wardrift {
namespace {

bool writeBytes(std::FILE* file, std::string_view bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

#ifdef _WIN32
// Bytes that are not UTF-8 become U+FFFD.
std::wstring wideFromUtf8(std::string_view utf8) {
  if (utf8.empty()) return {};
  int size = static_cast<int>(utf8.size());
  std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

// In pieces, since consoles before Windows 8 refuse a write larger than
// their buffer of 64 KiB; never between the two halves of a surrogate pair.
bool writeConsole(HANDLE console, std::wstring_view text) {
  constexpr std::size_t kPiece = 8192;
  while (!text.empty()) {
    std::size_t piece = std::min(text.size(), kPiece);
    if (piece < text.size() && IS_HIGH_SURROGATE(text[piece - 1])) --piece;
    DWORD written = 0;
    if (!WriteConsoleW(console, text.data(), static_cast<DWORD>(piece), &written, nullptr) ||
        written == 0) {
      return false;
    }
    text.remove_prefix(written);
  }
  return true;
}
#endif

}  // namespace

bool writeText(std::FILE* file, std::string_view utf8) {
#ifdef _WIN32
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) {
    return std::fflush(file) == 0 && writeConsole(handle, wideFromUtf8(utf8));
  }
#endif
  return writeBytes(file, utf8);
}

}  // namespace wardrift
