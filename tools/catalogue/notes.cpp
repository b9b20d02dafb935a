#include "tools/catalogue/notes.h"

#include <algorithm>
#include <array>

#include "tools/catalogue/note_rules.h"
#include "tools/catalogue/shown_field.h"

namespace wardrift {
namespace {

// A new kind of note is one rule in one of these tables. Within a piece,
// notes come in the order of the table.
constexpr std::array kFileRules{utf16Note, byteOrderMarkNote, crOnlyNote, charsetNote,
                                largeFileNote};
constexpr std::array kPieceRules{loneCrNote,       nulByteNote,          cutLineNote,
                                 sectionLineNote,  endWordNote,          sectionWordNote,
                                 entryOutsideNote, emptyFieldNote,       slotNeverDrawnNote,
                                 slotFieldNote,    itemTablePositionNote};
constexpr std::array kEndOfFileRules{ctrlZNote, noClothesSectionNote};

// A note's rule: its index in the three tables one after another; past them,
// a line not taken.
constexpr std::size_t kFirstPieceRule = kFileRules.size();
constexpr std::size_t kFirstEndRule = kFirstPieceRule + kPieceRules.size();
constexpr std::uint8_t kRejection = kFirstEndRule + kEndOfFileRules.size();

std::optional<Finding> ruleFinding(const ShopReading& shop, std::size_t row, std::size_t rule) {
  if (rule < kFirstPieceRule) return kFileRules[rule](shop);
  if (rule < kFirstEndRule) return kPieceRules[rule - kFirstPieceRule](shop, row);
  return kEndOfFileRules[rule - kFirstEndRule](shop);
}

}  // namespace

std::vector<Note> notesOn(const ShopReading& shop) {
  std::vector<Note> notes;
  auto add = [&](std::size_t row, std::size_t rule) {
    if (ruleFinding(shop, row, rule)) notes.push_back({row, static_cast<std::uint8_t>(rule)});
  };
  for (std::size_t rule = 0; rule < kFirstPieceRule; ++rule) add(0, rule);
  for (std::size_t row = 0; row < shop.rows.size(); ++row) {
    for (std::size_t rule = kFirstPieceRule; rule < kFirstEndRule; ++rule) add(row, rule);
  }
  for (std::size_t rule = kFirstEndRule; rule < kRejection; ++rule) add(kNoRow, rule);
  return notes;
}

std::vector<Note> rejectionsOn(const ShopReading& shop) {
  std::vector<Note> rejections;
  for (std::size_t row = 0; row < shop.rows.size(); ++row) {
    if (shop.rows[row].entry == PieceRow::Entry::kNotTaken) rejections.push_back({row, kRejection});
  }
  return rejections;
}

Finding findingOf(const ShopReading& shop, const Note& note) {
  if (note.rule == kRejection) return rejectionFinding(shop, note.row);
  Finding finding = *ruleFinding(shop, note.row, note.rule);
  if (note.rule >= kFirstPieceRule && note.rule < kFirstEndRule) {
    finding.place = findingPlace(shop.fileName, shop.rows[note.row].place());
  }
  return finding;
}

Finding noteFinding(std::string_view code, Message message, Message todo, Severity severity) {
  return {code, severity, {}, std::move(message), std::move(todo), {}};
}

MessageArg fieldArg(const ShopReading& shop, std::string_view name, std::string_view value) {
  return {name, utf8Text(shownField(value), shop.charset)};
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
