// What a file that is no shop file looks like: a program, an archive, an
// image or other binary data, told apart by their first bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace wardrift {

// The message id that says what `bytes` are, when they are no text; none
// for text of any kind (a UTF-16 file is text, with a note of its own).
std::optional<std::string_view> notTextKind(std::span<const std::uint8_t> bytes);

}  // namespace wardrift
