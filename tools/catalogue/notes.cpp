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
      if (std::optional<Finding> finding = rule(shop, row)) {
        finding->place = findingPlace(shop.fileName, shop.rows[row].place());
        notes.push_back({row, std::move(*finding)});
      }
    }
  }
  addFileNotes(kEndOfFileRules);
  return notes;
}

Finding noteFinding(std::string_view code, Message message, Message todo, Severity severity) {
  return {code, severity, {}, std::move(message), std::move(todo), {}};
}

MessageArg fieldArg(std::string_view name, std::string_view value) {
  return {name, shownField(value)};
}

MessageArg numberArg(std::string_view name, std::uint64_t value) {
  return {name, std::to_string(value)};
}

bool isPlainDecimal(std::string_view token) {
  if (token.starts_with('+') || token.starts_with('-')) token.remove_prefix(1);
  return !token.empty() &&
         std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace wardrift
