#include "tools/catalogue/notes.h"

#include <algorithm>
#include <array>

#include "tools/catalogue/note_rules.h"
#include "tools/catalogue/shown_field.h"

namespace wardrift {
namespace {

// A new kind of note is one rule in one of these tables. Within a piece,
// notes come in the order of the table.
constexpr std::array kFileRules{utf16Note, byteOrderMarkNote, crOnlyNote};
constexpr std::array kPieceRules{loneCrNote,       nulByteNote,          cutLineNote,
                                 sectionLineNote,  endWordNote,          sectionWordNote,
                                 entryOutsideNote, emptyFieldNote,       slotNeverDrawnNote,
                                 slotFieldNote,    itemTablePositionNote};
constexpr std::array kEndOfFileRules{ctrlZNote, noClothesSectionNote};

}  // namespace

std::vector<Note> notesOn(const ShopReading& shop) {
  std::vector<Note> notes;
  auto addFileNotes = [&](const auto& rules) {
    for (FileRule rule : rules) {
      if (std::optional<Note> note = rule(shop)) notes.push_back(std::move(*note));
    }
  };
  addFileNotes(kFileRules);
  for (std::size_t row = 0; row < shop.rows.size(); ++row) {
    for (PieceRule rule : kPieceRules) {
      if (std::optional<std::string> text = rule(shop, row)) {
        notes.push_back({row, shop.rows[row].place(), std::move(*text)});
      }
    }
  }
  addFileNotes(kEndOfFileRules);
  return notes;
}

std::string noteLine(std::string_view file, const Note& note) {
  return placePrefix(file, note.place) + " " + note.text;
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
