// The tool's item table file: one line per item-table position, "NAME FLAG"
// or "NAME,FLAG".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/catalogue/file_charset.h"

namespace wardrift {

// One name and one flag (0 or 1) per position, in line order.
using ItemTableLines = std::vector<std::pair<std::string, std::uint8_t>>;

// The table a shop file is read against.
struct ItemTable {
  ItemTableLines positions;
  std::uint32_t itemCount;
  Charset charset = Charset::kAscii;  // of the table's text

  // How many positions a lookup searches: itemCount, but no more than the
  // host's table holds.
  std::uint32_t searched() const;
};

// Reads the table's text. Lines end at LF, CR LF or a CR alone, the last one
// needs none; a UTF-8 byte order mark before the first is no part of it;
// UTF-16 text is an error. NAME and FLAG are separated by spaces, tabs or
// commas.
// FLAG is a decimal integer with an optional sign, of any length: 0 means not
// flagged and every other value flagged. Blank lines, and lines whose first
// field begins with "#", take no position. Any other line, or UTF-16 text,
// is an InputError (a W5xx code) at its place in `fileName`.
ItemTableLines parseItemTable(std::string_view text, std::string_view fileName);

}  // namespace wardrift
