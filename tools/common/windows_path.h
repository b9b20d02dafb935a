// A Windows path as a player, Explorer or cmd hands it over, in the one form
// both tools take: the game sees its own path without any prefix, and no
// Windows name holds a quote.
#pragma once

#include <string>
#include <string_view>

namespace wardrift {

// `given` (UTF-8) with:
// - quotes taken off: cmd reads "C:\My Game\" as C:\My Game" (a backslash
//   before a quote keeps the quote), and no Windows name holds one;
// - the long-path prefix \\?\ taken off a drive's path, \\?\UNC\ made the
//   share's \\, and the device prefix \\.\ taken off a drive's path (any
//   other \\.\ path, such as a pipe, is left as it is);
// - a final backslash or slash taken off, but a drive's root keeps its own.
// Drive-relative (C:game.exe) and root-relative (\Games\game.exe) paths
// stay as they are, for the system to make full.
std::string plainWindowsPath(std::string_view given);

}  // namespace wardrift
