// The shop file reader: appends the flagged entries of the file's clothes
// section to a catalogue, each to the list of its slot, in file order.
#pragma once

#include <cstdint>

#include "catalogue/byte_source.h"
#include "catalogue/clothes_catalogue.h"
#include "catalogue/line_pieces.h"
#include "host/host_game.h"

namespace wardrift {

// Why an entry line of the clothes section adds nothing.
enum class EntryRejection {
  kFewerThanFourFields,
  kSlotOutOfRange,
  kItemNotInTable,
  kItemNotFlagged,
};

// Told what the reader decides, line by line; for tools that explain a file.
// Line numbers count from 1; the pieces of a long line share its number.
class CatalogueObserver {
 public:
  // Each line piece in turn, before it is classified: the calls that follow,
  // up to the next one, are about this piece.
  virtual void pieceBegins(std::uint32_t /*line*/) {}
  virtual void clothesSectionBegins(std::uint32_t line) = 0;
  virtual void clothesSectionEnds(std::uint32_t line) = 0;
  virtual void entryTaken(std::uint32_t line, std::uint32_t slot, const char* item,
                          const char* part) = 0;
  // `slot` is the value read from the fourth field, when there is one.
  virtual void entryNotTaken(std::uint32_t line, EntryRejection why, const char* item,
                             std::int32_t slot) = 0;

 protected:
  ~CatalogueObserver() = default;
};

// How a read of the shop file ended.
enum class CatalogueRead {
  kRead,         // to its end line or the end of the file
  kNotOpened,    // no file at that path, or none that could be opened
  kOutOfMemory,  // a list could not grow: the catalogue holds only part of the file
};

// Reads the shop file beside the host executable. A file that cannot be
// opened, or a path too long to open, leaves the catalogue as it is.
CatalogueRead loadCatalogue(ClothesCatalogue& catalogue, HostGame& host);

// Reads the shop file at `path`.
CatalogueRead loadCatalogueFile(const PathChar* path, ClothesCatalogue& catalogue, HostGame& host,
                                CatalogueObserver* observer = nullptr);

// Reads shop file text from any byte source, in blocks of `blockBytes`
// (tests choose small ones, so that pieces cross block boundaries): kRead,
// or kOutOfMemory.
CatalogueRead readCatalogue(ByteSource& source, ClothesCatalogue& catalogue, HostGame& host,
                            CatalogueObserver* observer = nullptr,
                            std::size_t blockBytes = kReadBlockBytes);

}  // namespace wardrift
