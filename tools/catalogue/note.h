// A note: what the reader did where a modder most likely meant something
// else. Notes explain; they never change what the reader takes.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "tools/common/finding.h"

namespace wardrift {

struct Note {
  std::optional<std::size_t> row;  // the piece it is about; none for the file as a whole
  Finding finding;
};

// A finding of the shop file, without its place: the rule's caller knows it.
Finding noteFinding(std::string_view code, Message message, Message todo,
                    Severity severity = Severity::kNote);

}  // namespace wardrift
