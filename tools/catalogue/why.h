// --why NAME: every line that names a garment, what became of it, and the
// garment's chance per re-dress.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/catalogue/json_values.h"
#include "tools/catalogue/outcome_chances.h"
#include "tools/catalogue/output.h"
#include "tools/catalogue/shop_reading.h"
#include "tools/common/offline_host.h"

namespace wardrift {

// What the reader did with a line that names the garment.
enum class Fate { kTaken, kNotTaken, kNeverRead, kComment, kIgnored, kOutsideClothes };

struct NearName {
  std::string name;
  std::optional<std::size_t> row;  // where the file names it; none: in the item table
};

struct SlotChance {
  std::uint32_t slot;
  Chance chance;
};

// The answer refers to the reading it was made from.
struct WhyAnswer {
  // The rows whose item (first field) or part (third field) is the name,
  // byte for byte, commented-out lines included.
  std::vector<std::size_t> rows;
  std::vector<std::vector<const Note*>> notes;  // of each of those rows, in file order
  std::optional<NearName> nearName;             // looked for when no row names it
  // Per shuffled slot, the chance that a re-dress gives an outcome with that
  // name; slots where it is 0 are left out.
  std::vector<SlotChance> perRedress;
};

// `typed` is UTF-8, as given on the command line; it is matched against the
// file's bytes in the file's charset.
WhyAnswer whyOf(const ShopReading& shop, OfflineHost& host, std::string_view typed);

Fate fateOf(const PieceRow& row);

// The answer for people: each line with its fate, its notes and, when
// taken, its own chance per re-dress; then the chances per slot.
void writeWhy(const ShopReading& shop, OfflineHost& host, std::string_view name, Output& output);

// The same as JSON members (README: "JSON").
void writeWhyJson(const ShopReading& shop, OfflineHost& host, std::string_view name,
                  JsonLine& json);

}  // namespace wardrift
