#include "tools/common/codes.h"

#include <algorithm>
#include <array>

namespace wardrift {
namespace {

constexpr std::array kCodes{
    // The shop file.
    CodeEntry{code::kShopMissing, "no shop file"},
    CodeEntry{code::kShopPathTooLong, "the shop file's path is too long for the plug-in"},
    CodeEntry{code::kShopUtf16, "the shop file is UTF-16 text"},
    CodeEntry{code::kShopByteOrderMark, "the shop file begins with a byte order mark"},
    CodeEntry{code::kShopNoClothesSection, "no clothes section"},
    CodeEntry{code::kShopNothingToDraw, "no clothes for the slots a re-dress sets"},
    CodeEntry{code::kShopLinesNotTaken, "clothes lines left out"},

    // The catalogue tool's notes and reasons for a line not taken.
    CodeEntry{code::kShopCrOnlyLineEnds, "every line ends with a CR alone"},
    CodeEntry{code::kShopLoneCr, "a line end written as a CR alone"},
    CodeEntry{code::kShopCtrlZ, "a Ctrl-Z byte ends the file early"},
    CodeEntry{code::kShopNulByte, "a NUL byte hides the rest of a line"},
    CodeEntry{code::kShopCutLine, "a line cut at 511 bytes"},
    CodeEntry{code::kShopSectionInsideClothes, "a section line inside the clothes section"},
    CodeEntry{code::kShopClothesBeforePrices, "the clothes section before the prices section"},
    CodeEntry{code::kShopSectionNameNear, "a section name one letter from a known one"},
    CodeEntry{code::kShopEndInOtherCase, "an end line not in small letters"},
    CodeEntry{code::kShopSectionWordNear, "a first word one case or letter from section"},
    CodeEntry{code::kShopEntryOutsideClothes, "an entry outside the clothes section"},
    CodeEntry{code::kShopEmptyField, "an empty field between two commas"},
    CodeEntry{code::kShopSlotNeverDrawn, "an entry in a slot a re-dress never sets"},
    CodeEntry{code::kShopSlotNotPlain, "a slot that is not a plain decimal number"},
    CodeEntry{code::kShopTooLarge, "a shop file too large to read at every re-dress"},
    CodeEntry{code::kEntryFewerThanFourFields, "an entry line with fewer than four fields"},
    CodeEntry{code::kEntrySlotOutOfRange, "an entry's slot out of range"},
    CodeEntry{code::kEntryItemNotInTable, "an entry's item not in the item table"},
    CodeEntry{code::kEntryItemNotFlagged, "an entry's item not flagged"},
    // The item table.
    CodeEntry{code::kTableItemBeyondSearched, "an item beyond the positions the game searches"},
    CodeEntry{code::kTableFlaggedLater, "an item flagged only at a later position"},
    CodeEntry{code::kTableUtf16, "the item table is UTF-16 text"},
    CodeEntry{code::kTableNoFlag, "an item table line without FLAG"},
    CodeEntry{code::kTableMoreThanNameFlag, "an item table line with more than NAME FLAG"},
    CodeEntry{code::kTableFlagNotInteger, "an item table FLAG that is not an integer"},
    // The catalogue tool's input.
    CodeEntry{code::kCatalogueBadArgument, "a bad argument"},
    CodeEntry{code::kCatalogueFileUnopenable, "FILE cannot be opened"},
    CodeEntry{code::kCatalogueFileUnreadable, "FILE cannot be read to its end"},
    CodeEntry{code::kCatalogueTableUnreadable, "TABLE cannot be read"},
};

}  // namespace

std::span<const CodeEntry> allCodes() {
  return kCodes;
}

std::string_view codeTitle(std::string_view code) {
  auto entry = std::find_if(kCodes.begin(), kCodes.end(),
                            [code](const CodeEntry& e) { return e.code == code; });
  return entry == kCodes.end() ? std::string_view{} : entry->title;
}

}  // namespace wardrift
