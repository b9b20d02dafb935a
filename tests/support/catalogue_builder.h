// Test helper: catalogues written as names, as plain lists that tests can
// copy and compare.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <new>
#include <string_view>
#include <vector>

#include "catalogue/clothes_catalogue.h"
#include "support/substitute_host.h"

namespace wardrift::testing_support {

struct NamedPick {
  std::uint32_t slot;
  std::string_view item;
  std::string_view part;
};

using CatalogueLists = std::array<std::vector<ClothingPick>, kSlotCount>;

inline CatalogueLists catalogueOf(std::initializer_list<NamedPick> picks) {
  CatalogueLists lists;
  for (const NamedPick& p : picks) {
    lists.at(p.slot).push_back({SubstituteHost::keyOf(p.item), SubstituteHost::keyOf(p.part)});
  }
  return lists;
}

inline CatalogueLists listsOf(const ClothesCatalogue& catalogue) {
  CatalogueLists lists;
  for (std::uint32_t slot = 0; slot < kSlotCount; ++slot) {
    lists[slot].assign(catalogue[slot].begin(), catalogue[slot].end());
  }
  return lists;
}

// A catalogue of these picks; the lists' memory is there in a test.
inline ClothesCatalogue catalogueWith(const CatalogueLists& lists) {
  ClothesCatalogue catalogue;
  for (std::uint32_t slot = 0; slot < kSlotCount; ++slot) {
    for (ClothingPick pick : lists[slot]) {
      if (!catalogue[slot].append(pick)) throw std::bad_alloc();
    }
  }
  return catalogue;
}

}  // namespace wardrift::testing_support
