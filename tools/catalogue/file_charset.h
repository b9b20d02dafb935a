// How a file's bytes read as text for people: UTF-8 as it stands, or, for a
// file that is no valid UTF-8, Windows-1252, the ANSI code page modders'
// editors save in. The reader itself only ever sees bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace wardrift {

enum class Charset : std::uint8_t {
  kAscii,        // no byte past 0x7F: the same text either way
  kUtf8,         // valid UTF-8 with letters beyond ASCII
  kWindows1252,  // no valid UTF-8: single bytes of the ANSI code page
};

// A UTF-8 byte order mark at the start does not count.
Charset charsetOf(std::span<const std::uint8_t> bytes);

// `bytes` as UTF-8 text: unchanged unless Windows-1252, whose bytes 0x80 to
// 0xFF become their letters; the five bytes the code page leaves undefined
// stay as they are, for shownText to write as \xNN.
std::string utf8Text(std::string_view bytes, Charset charset);

// The bytes a file in `charset` holds for the UTF-8 text `typed` (a name
// given on the command line); none for a letter Windows-1252 has no byte for.
std::optional<std::string> fileBytesOf(std::string_view typed, Charset charset);

}  // namespace wardrift
