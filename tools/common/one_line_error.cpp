/*
 * Joins tool and message first, then replaces break characters one for one, so CR LF leaves two
 * spaces.
 */
#include "tools/common/one_line_error.h"

#include <algorithm>

namespace wardrift {

std::string oneLineError(std::string_view tool, std::string_view message) {
  std::string line = std::string(tool) + ": " + std::string(message);
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return line + '\n';
}

}  // namespace wardrift
