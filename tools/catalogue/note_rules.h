// The rules that make the notes: each looks at the annotated reading and
// says what, if anything, a modder should be told. notes.cpp lists them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "tools/catalogue/shop_reading.h"

namespace wardrift {

// A rule for the file as a whole: its note, with its place.
using FileRule = std::optional<Note> (*)(const ShopReading& shop);
// A rule for one piece: the text of its note, whose place is the piece's.
using PieceRule = std::optional<std::string> (*)(const ShopReading& shop, std::size_t row);

// The bytes an editor wrote that the reader's single-byte text mode takes
// otherwise (text_rules.cpp).
std::optional<Note> utf16Note(const ShopReading& shop);
std::optional<Note> byteOrderMarkNote(const ShopReading& shop);
std::optional<Note> crOnlyNote(const ShopReading& shop);
std::optional<Note> ctrlZNote(const ShopReading& shop);
std::optional<std::string> loneCrNote(const ShopReading& shop, std::size_t row);
std::optional<std::string> nulByteNote(const ShopReading& shop, std::size_t row);
std::optional<std::string> cutLineNote(const ShopReading& shop, std::size_t row);

// Section and end lines that miss, entries where the reader takes none
// (section_rules.cpp).
std::optional<std::string> sectionLineNote(const ShopReading& shop, std::size_t row);
std::optional<std::string> endWordNote(const ShopReading& shop, std::size_t row);
std::optional<std::string> sectionWordNote(const ShopReading& shop, std::size_t row);
std::optional<std::string> entryOutsideNote(const ShopReading& shop, std::size_t row);
std::optional<Note> noClothesSectionNote(const ShopReading& shop);

// Entry lines taken or not taken for a reason the rejection alone does not
// tell (entry_rules.cpp).
std::optional<std::string> emptyFieldNote(const ShopReading& shop, std::size_t row);
std::optional<std::string> slotNeverDrawnNote(const ShopReading& shop, std::size_t row);
std::optional<std::string> slotFieldNote(const ShopReading& shop, std::size_t row);
std::optional<std::string> itemTablePositionNote(const ShopReading& shop, std::size_t row);

// A field in quotes, shortened when long.
std::string quoted(std::string_view field);

}  // namespace wardrift
