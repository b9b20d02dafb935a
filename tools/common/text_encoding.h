// What an editor may have written before or between the bytes of a text
// file: a byte order mark, two bytes a character, no LF at all.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace wardrift {

enum class TextEncoding {
  kSingleByte,    // what the plug-in's reader reads
  kUtf8WithMark,  // single bytes behind a UTF-8 byte order mark (EF BB BF)
  kUtf16,         // two bytes a character, with or without a byte order mark
};

inline constexpr std::array<std::uint8_t, 3> kUtf8ByteOrderMark{0xEF, 0xBB, 0xBF};

// UTF-16 by its byte order mark (Notepad's "Unicode", a PowerShell redirect)
// or, without one, by a NUL in nearly every other byte at the start (ASCII
// text in UTF-16). Both tools take a file's encoding from this one rule.
TextEncoding encodingOf(std::span<const std::uint8_t> bytes);

}  // namespace wardrift
