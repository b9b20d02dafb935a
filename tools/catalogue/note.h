// A note: what the reader did where a modder most likely meant something
// else. Notes explain; they never change what the reader takes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "tools/catalogue/piece_row.h"

namespace wardrift {

struct Note {
  std::optional<std::size_t> row;  // the piece it is about; none for the file as a whole
  Place place;
  std::string text;  // without its place
};

}  // namespace wardrift
