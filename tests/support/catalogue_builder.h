// Test helper: catalogues written as names.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "catalogue/clothes_catalogue.h"
#include "support/substitute_host.h"

namespace wardrift::testing_support {

struct NamedPick {
  std::uint32_t slot;
  std::string_view item;
  std::string_view part;
};

inline ClothesCatalogue catalogueOf(std::initializer_list<NamedPick> picks) {
  ClothesCatalogue catalogue;
  for (const NamedPick& p : picks) {
    catalogue.at(p.slot).push_back({SubstituteHost::keyOf(p.item), SubstituteHost::keyOf(p.part)});
  }
  return catalogue;
}

}  // namespace wardrift::testing_support
