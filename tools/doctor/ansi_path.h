// A path as the plug-in receives it: the game's path in the system's ANSI
// code page, where a character that has no place in it becomes '?'.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wardrift::doctor {

// `utf8` in the ANSI code page; none when one of its characters has no place
// there. On Windows the system's own code page; elsewhere Windows-1252, the
// code page of Western-language Windows and of wine in an English or C locale.
std::optional<std::string> ansiFormOf(const std::string& utf8);

// `utf8` in Windows-1252; none when it is not UTF-8 or a character has no
// place in Windows-1252.
std::optional<std::string> windows1252FromUtf8(std::string_view utf8);

}  // namespace wardrift::doctor
