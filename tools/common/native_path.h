// A tool's path text as the file functions take it: wide on Windows,
// converted from the ANSI code page of the command line; as it is elsewhere.
#pragma once

#include <string>

#include "host/host_game.h"

namespace wardrift {

std::basic_string<PathChar> nativePath(const std::string& text);

}  // namespace wardrift
