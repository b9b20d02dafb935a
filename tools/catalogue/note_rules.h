// The rules that make the notes: each looks at the annotated reading and
// says what, if anything, a modder should be told. notes.cpp lists them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "tools/catalogue/shop_reading.h"

namespace wardrift {

// A rule for the file as a whole: its note's finding, with its place.
using FileRule = std::optional<Finding> (*)(const ShopReading& shop);
// A rule for one piece: its note's finding, whose place is the piece's.
using PieceRule = std::optional<Finding> (*)(const ShopReading& shop, std::size_t row);

// The bytes an editor wrote that the reader's single-byte text mode takes
// otherwise (text_rules.cpp).
std::optional<Finding> utf16Note(const ShopReading& shop);
std::optional<Finding> byteOrderMarkNote(const ShopReading& shop);
std::optional<Finding> crOnlyNote(const ShopReading& shop);
std::optional<Finding> ctrlZNote(const ShopReading& shop);
std::optional<Finding> charsetNote(const ShopReading& shop);
std::optional<Finding> loneCrNote(const ShopReading& shop, std::size_t row);
std::optional<Finding> nulByteNote(const ShopReading& shop, std::size_t row);
std::optional<Finding> cutLineNote(const ShopReading& shop, std::size_t row);

// The file's size, past what the game reads at a re-dress without a wait
// (size_rule.cpp).
std::optional<Finding> largeFileNote(const ShopReading& shop);

// Section and end lines that miss, entries where the reader takes none
// (section_rules.cpp).
std::optional<Finding> sectionLineNote(const ShopReading& shop, std::size_t row);
std::optional<Finding> endWordNote(const ShopReading& shop, std::size_t row);
std::optional<Finding> sectionWordNote(const ShopReading& shop, std::size_t row);
std::optional<Finding> entryOutsideNote(const ShopReading& shop, std::size_t row);
std::optional<Finding> noClothesSectionNote(const ShopReading& shop);

// Entry lines taken or not taken for a reason the rejection alone does not
// tell (entry_rules.cpp).
std::optional<Finding> emptyFieldNote(const ShopReading& shop, std::size_t row);
std::optional<Finding> slotNeverDrawnNote(const ShopReading& shop, std::size_t row);
std::optional<Finding> slotFieldNote(const ShopReading& shop, std::size_t row);
std::optional<Finding> itemTablePositionNote(const ShopReading& shop, std::size_t row);

// Why the entry line of `row` was not taken (rejections.cpp), with its place.
Finding rejectionFinding(const ShopReading& shop, std::size_t row);

// A message argument: `value` shortened when long (shownField), as text
// of the shop file in its charset.
MessageArg fieldArg(const ShopReading& shop, std::string_view name, std::string_view value);
MessageArg numberArg(std::string_view name, std::uint64_t value);

}  // namespace wardrift
