// Text onto standard output or error, legible in a Windows console in any
// script.
#pragma once

#include <cstdio>
#include <string_view>

namespace wardrift {

// Writes UTF-8 text to `file`: whether all of it went out. A Windows console
// is given the text as UTF-16 (WriteConsoleW), at once, so that Cyrillic,
// accented Latin and Chinese show whatever the console's code page is; a
// file or a pipe, and everything elsewhere, gets the UTF-8 bytes through the
// C file's buffer, for the caller to flush.
bool writeText(std::FILE* file, std::string_view utf8);

}  // namespace wardrift
