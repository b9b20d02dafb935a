// What the shop file reader decided, piece by piece, kept for the report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/load_catalogue.h"

namespace wardrift {

// `piece` counts the line pieces the reader was given, from 0: the index of
// the same piece in ShopText.
struct TakenLine {
  std::uint32_t line;
  std::size_t piece;
  std::uint32_t slot;
  std::string item;
  std::string part;
};

struct NotTakenLine {
  std::uint32_t line;
  std::size_t piece;
  EntryRejection why;
  std::string item;   // the line's first field
  std::int32_t slot;  // read from the fourth field; 0 when there is none
};

// The reader's names point into its line buffer, so they are copied here.
class ReadingLog final : public CatalogueObserver {
 public:
  void pieceBegins(std::uint32_t) override { ++piecesRead; }
  void clothesSectionBegins(std::uint32_t line) override {
    clothesBegin = line;
    clothesBeginPiece = current();
  }
  void clothesSectionEnds(std::uint32_t line) override {
    clothesEnd = line;
    clothesEndPiece = current();
  }
  void entryTaken(std::uint32_t line, std::uint32_t slot, const char* item,
                  const char* part) override {
    taken.push_back({line, current(), slot, item, part});
  }
  void entryNotTaken(std::uint32_t line, EntryRejection why, const char* item,
                     std::int32_t slot) override {
    notTaken.push_back({line, current(), why, item, slot});
  }

  std::size_t piecesRead = 0;
  std::optional<std::uint32_t> clothesBegin;
  std::optional<std::size_t> clothesBeginPiece;
  std::optional<std::uint32_t> clothesEnd;
  std::optional<std::size_t> clothesEndPiece;
  std::vector<TakenLine> taken;
  std::vector<NotTakenLine> notTaken;

 private:
  std::size_t current() const { return piecesRead - 1; }
};

}  // namespace wardrift
