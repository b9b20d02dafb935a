// A field of the shop file as the report shows it: a long one shortened.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tools/catalogue/file_charset.h"

namespace wardrift {

inline constexpr std::size_t kShownFieldBytes = 40;

// Bytes from a file (a name, a field, a file's name) as a terminal may show
// them: control bytes and bytes that are no UTF-8 escaped as \xNN, so that
// nothing from a file can move, retitle or clear a terminal.
// Bytes of a file in `charset` are its text first (file_charset.h).
std::string shownName(std::string_view bytes, Charset charset);

// The field as it stands; past kShownFieldBytes, its first kShownFieldBytes
// bytes, "..." and its length, e.g. "aaaa...(511 bytes)".
std::string shownField(std::string_view field);

}  // namespace wardrift
