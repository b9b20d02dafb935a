// The languages the user's system asks for.
#pragma once

#include <string>
#include <vector>

namespace wardrift {

// The user's languages as the system names them, most wanted first: on
// Windows the language of its menus and windows, then the user's locale
// (each a name such as "ru-RU"); elsewhere the first of LC_ALL, LC_MESSAGES
// and LANG that is set and not empty, as POSIX orders them.
std::vector<std::string> systemLanguageTags();

}  // namespace wardrift
