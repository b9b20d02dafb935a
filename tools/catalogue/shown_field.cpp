/*
 * Shortens a long field for messages: 40 bytes stay whole, 41 become the first 40 plus "...(41
 * bytes)".
 */
#include "tools/catalogue/shown_field.h"

namespace wardrift {

std::string shownField(std::string_view field) {
  if (field.size() <= kShownFieldBytes) return std::string(field);
  return std::string(field.substr(0, kShownFieldBytes)) + "...(" + std::to_string(field.size()) +
         " bytes)";
}

}  // namespace wardrift
