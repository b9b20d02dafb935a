// What the shop file reader decided, line by line, kept for the report.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/load_catalogue.h"

namespace wardrift {

struct TakenLine {
  std::uint32_t line;
  std::uint32_t slot;
  std::string item;
  std::string part;
};

struct NotTakenLine {
  std::uint32_t line;
  EntryRejection why;
  std::string item;   // the line's first field
  std::int32_t slot;  // read from the fourth field; 0 when there is none
};

// The reader's names point into its line buffer, so they are copied here.
class ReadingLog final : public CatalogueObserver {
 public:
  void clothesSectionBegins(std::uint32_t line) override { clothesBegin = line; }
  void clothesSectionEnds(std::uint32_t line) override { clothesEnd = line; }
  void entryTaken(std::uint32_t line, std::uint32_t slot, const char* item,
                  const char* part) override {
    taken.push_back({line, slot, item, part});
  }
  void entryNotTaken(std::uint32_t line, EntryRejection why, const char* item,
                     std::int32_t slot) override {
    notTaken.push_back({line, why, item, slot});
  }

  std::optional<std::uint32_t> clothesBegin;
  std::optional<std::uint32_t> clothesEnd;
  std::vector<TakenLine> taken;
  std::vector<NotTakenLine> notTaken;
};

}  // namespace wardrift
