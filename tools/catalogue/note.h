// A note: what the reader did where a modder most likely meant something
// else. Notes explain; they never change what the reader takes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "tools/common/finding.h"

namespace wardrift {

// The row of a note about the end of the file, which no piece holds.
inline constexpr std::size_t kNoRow = std::numeric_limits<std::size_t>::max();

// A note or a line not taken as the reading keeps it: where, and which rule
// said so. Its finding is made again when it is written, so that a file with
// a note on every line costs a few bytes a note, not a finding's.
struct Note {
  std::size_t row;    // the piece it is about; the file's own notes: its first
  std::uint8_t rule;  // of notes.cpp's tables
};

// A finding of the shop file, without its place: the rule's caller knows it.
Finding noteFinding(std::string_view code, Message message, Message todo,
                    Severity severity = Severity::kNote);

}  // namespace wardrift
