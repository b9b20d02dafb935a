/*
 * Reads the shop file into per-slot pick lists. The path comes from the host's executable, the
 * file becomes a byte source, and readCatalogue cuts that into pieces and tokens. Entries count
 * only inside a Clothes section that follows a prices section, and each must name a valid slot and
 * a flagged item. The optional observer is told of sections, taken entries and refusals, and does
 * not affect the result.
 */
#include "catalogue/load_catalogue.h"

#include <array>
#include <string_view>

#include "catalogue/catalogue_path.h"
#include "catalogue/item_index.h"
#include "catalogue/line_pieces.h"
#include "catalogue/tokens.h"

namespace wardrift {

CatalogueRead loadCatalogue(ClothesCatalogue& catalogue, HostGame& host) {
  std::array<PathChar, kExecutablePathRoom> executable;
  std::size_t length = host.executablePath(executable);
  // A path that does not fit has a folder too long for the shop file's path.
  if (length == executable.size()) return CatalogueRead::kNotOpened;
  CataloguePath<PathChar> path;
  if (!catalogueFilePath(std::basic_string_view<PathChar>(executable.data(), length), path)) {
    return CatalogueRead::kNotOpened;
  }
  return loadCatalogueFile(path.data(), catalogue, host);
}

CatalogueRead loadCatalogueFile(const PathChar* path, ClothesCatalogue& catalogue, HostGame& host,
                                CatalogueObserver* observer) {
  FileByteSource file(path);
  if (!file.isOpen()) return CatalogueRead::kNotOpened;
  return readCatalogue(file, catalogue, host, observer);
}

CatalogueRead readCatalogue(ByteSource& source, ClothesCatalogue& catalogue, HostGame& host,
                            CatalogueObserver* observer, std::size_t blockBytes) {
  LinePieceReader reader(source, blockBytes);
  if (!reader.hasBlock()) return CatalogueRead::kOutOfMemory;
  // Built once before the loop, so the entries of this read are judged by the table as it stood at
  // the start.
  const ItemIndex items(host);
  bool pricesSeen = false;
  bool readingClothes = false;
  std::uint32_t line = 1;

  // The number grows only after a piece that ended its line. A line of 600 bytes with its LF comes
  // as pieces of 511 and 89 bytes, both under the same number, and the second is parsed as if it
  // were a line of its own.
  for (; reader.next(); line += reader.endsLine() ? 1 : 0) {
    if (observer != nullptr) observer->pieceBegins(line);
    Tokenizer tokens(reader.piece());
    std::string_view firstToken = tokens.nextView();
    if (firstToken.empty() || firstToken[0] == '#') continue;
    const char* first = firstToken.data();

    // Keywords: the whole token, byte for byte (its length first).
    if (firstToken == "section") {
      const char* name = tokens.next();
      if (name == nullptr) continue;
      if (equalsIgnoringAsciiCase(name, "prices")) {
        // A Clothes section met before this is set is passed over, and its entries with it.
        pricesSeen = true;
      } else if (pricesSeen && !readingClothes && equalsIgnoringAsciiCase(name, "Clothes")) {
        readingClothes = true;
        if (observer != nullptr) observer->clothesSectionBegins(line);
      }
      // A further section line inside the clothes section does not close it; only "end" does.
      continue;
    }
    if (!readingClothes) continue;
    if (firstToken == "end") {
      if (observer != nullptr) observer->clothesSectionEnds(line);
      // Nothing after the first "end" of the clothes section is read, not even another Clothes
      // section.
      break;
    }

    tokens.next();  // the second field must be there; its text is not used
    const char* part = tokens.next();
    const char* slotText = part == nullptr ? nullptr : tokens.next();
    if (slotText == nullptr) {
      if (observer != nullptr)
        observer->entryNotTaken(line, EntryRejection::kFewerThanFourFields, first, 0);
      continue;
    }
    std::int32_t slot = readSlotNumber(slotText);
    Key itemKey = host.hashKey(first);
    // The slot is checked while still signed, so that a negative number is refused before the cast
    // to an unsigned index. Valid slots are 0 to 17.
    if (slot < 0 || slot >= static_cast<std::int32_t>(kSlotCount)) {
      if (observer != nullptr)
        observer->entryNotTaken(line, EntryRejection::kSlotOutOfRange, first, slot);
      continue;
    }
    ItemLookup lookup = items.lookup(itemKey);
    if (lookup != ItemLookup::kFlagged) {
      if (observer != nullptr) {
        observer->entryNotTaken(line,
                                lookup == ItemLookup::kNotListed ? EntryRejection::kItemNotInTable
                                                                 : EntryRejection::kItemNotFlagged,
                                first, slot);
      }
      continue;
    }
    // When the list cannot grow, the read stops at once; picks appended before stay in the
    // catalogue, so the caller must go by the result.
    if (!catalogue[static_cast<std::uint32_t>(slot)].append({itemKey, host.hashKey(part)})) {
      return CatalogueRead::kOutOfMemory;
    }
    if (observer != nullptr)
      observer->entryTaken(line, static_cast<std::uint32_t>(slot), first, part);
  }
  // Also reached when the text ends without an "end" line or without any clothes section, so kRead
  // does not mean that picks were found.
  return CatalogueRead::kRead;
}

}  // namespace wardrift
