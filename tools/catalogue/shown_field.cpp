/*
 * Turns bytes into text a report can show, and shortens long fields by their byte count.
 */
#include "tools/catalogue/shown_field.h"

#include "tools/common/display_text.h"

namespace wardrift {

std::string shownName(std::string_view bytes, Charset charset) {
  return shownText(utf8Text(bytes, charset));
}

std::string shownField(std::string_view field) {
  // Exactly 40 bytes pass whole; 41 end in "...(41 bytes)".
  if (field.size() <= kShownFieldBytes) return std::string(field);
  return std::string(field.substr(0, kShownFieldBytes)) + "...(" + std::to_string(field.size()) +
         " bytes)";
}

}  // namespace wardrift
