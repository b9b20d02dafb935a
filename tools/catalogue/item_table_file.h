// The tool's item table file: one line per item-table position, "NAME FLAG".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wardrift {

// One name and one flag (0 or 1) per line, in line order.
using ItemTableLines = std::vector<std::pair<std::string, std::uint8_t>>;

// Reads the table's text. Lines end at LF (a CR right before it is dropped),
// the last one needs none; NAME and FLAG are separated by spaces or tabs.
// FLAG is a decimal integer with an optional sign, of any length: 0 means not
// flagged and every other value flagged. None, with `error` set to a line
// number and what is wrong, when a line is not of that form.
std::optional<ItemTableLines> parseItemTable(std::string_view text, std::string& error);

}  // namespace wardrift
