/*
 * Reads the shop file line by line into a catalogue local to the run, then passes it to dressFrom.
 * Entry lines count only after a prices section and a later Clothes section.
 */
#include "plain_redress.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "catalogue/clothes_catalogue.h"
#include "read_limit.h"

namespace wardrift {
namespace {

constexpr char kDelimiters[] = " \t,\r\n";

bool sameIgnoringAsciiCase(const char* a, const char* b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  for (; *a != '\0' && lower(*a) == lower(*b); ++a, ++b) {
  }
  return *a == '\0' && *b == '\0';
}

}  // namespace

bool PlainRedress::run(HostGame& host, std::mt19937& engine) const {
  std::FILE* file = std::fopen(path_.c_str(), "r");
  if (file == nullptr) return false;
  ClothesCatalogue catalogue;
  bool pricesSeen = false;
  bool readingClothes = false;
  char line[512];
  // A line over 511 bytes comes in pieces, each parsed as a line of its own.
  while (std::fgets(line, sizeof line, file) != nullptr) {
    char* first = std::strtok(line, kDelimiters);
    if (first == nullptr || first[0] == '#') continue;
    if (std::strcmp(first, "section") == 0) {
      const char* name = std::strtok(nullptr, kDelimiters);
      if (name == nullptr) continue;
      if (sameIgnoringAsciiCase(name, "prices")) {
        pricesSeen = true;
      } else if (pricesSeen && sameIgnoringAsciiCase(name, "Clothes")) {
        readingClothes = true;
      }
      continue;
    }
    if (!readingClothes) continue;
    if (std::strcmp(first, "end") == 0) break;
    // strtok joins adjacent delimiters: "hat, x, hat, 5" gives slot 5, but "hat,,hat,5" has three
    // fields and is skipped.
    std::strtok(nullptr, kDelimiters);
    const char* part = std::strtok(nullptr, kDelimiters);
    const char* slotText = std::strtok(nullptr, kDelimiters);
    if (slotText == nullptr) continue;
    // Text without leading digits gives 0, so the line counts for slot 0.
    long slot = std::strtol(slotText, nullptr, 10);
    // Hashed before the range check, so an out-of-range line still costs one call.
    Key item = host.hashKey(first);
    if (slot < 0 || slot >= static_cast<long>(kSlotCount)) continue;
    if (host.lookupItem(item) != ItemLookup::kFlagged) continue;
    // A refused append ends the reading; the picks so far still dress the player.
    if (!catalogue[static_cast<std::size_t>(slot)].append({item, host.hashKey(part)})) break;
  }
  std::fclose(file);
  dressFrom(catalogue, host, engine);
  return true;
}

}  // namespace wardrift
