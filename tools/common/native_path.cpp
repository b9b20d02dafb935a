/*
 * Sizes the wide text with a first conversion that has no buffer, then fills it with a second; off
 * Windows the text is returned unchanged.
 */
#include "tools/common/native_path.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace wardrift {

std::basic_string<PathChar> nativePath(const std::string& text) {
#ifdef _WIN32
  int length =
      MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
#else
  return text;
#endif
}

}  // namespace wardrift
