#include "tools/catalogue/notes.h"

#include <algorithm>

#include "tools/catalogue/shown_field.h"

namespace wardrift {

std::vector<Note> shopFileNotes(const ShopReading& shop) {
  std::vector<Note> notes;
  addTextNotes(shop, notes);
  addSectionNotes(shop, notes);
  addEntryNotes(shop, notes);
  std::stable_sort(notes.begin(), notes.end(),
                   [](const Note& a, const Note& b) { return a.order < b.order; });
  return notes;
}

std::string quoted(std::string_view field) {
  // Appended in place: GCC 12 warns falsely (-Wrestrict) on "x" + string.
  std::string text(1, '"');
  text += shownField(field);
  text += '"';
  return text;
}

bool isPlainDecimal(std::string_view token) {
  if (token.starts_with('+') || token.starts_with('-')) token.remove_prefix(1);
  return !token.empty() &&
         std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace wardrift
