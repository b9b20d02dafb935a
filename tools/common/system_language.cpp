#include "tools/common/system_language.h"

#ifdef _WIN32
#include <windows.h>

#include "tools/common/utf8_file.h"
#else
#include <cstdlib>
#endif

namespace wardrift {

#ifdef _WIN32
std::vector<std::string> systemLanguageTags() {
  std::vector<std::string> tags;
  wchar_t name[LOCALE_NAME_MAX_LENGTH];
  if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name,
                       LOCALE_NAME_MAX_LENGTH, 0) > 0) {
    tags.push_back(utf8FromPath(name));
  }
  if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) > 0) {
    tags.push_back(utf8FromPath(name));
  }
  return tags;
}
#else
std::vector<std::string> systemLanguageTags() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return {value};
  }
  return {};
}
#endif

}  // namespace wardrift
