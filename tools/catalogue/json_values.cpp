#include "tools/catalogue/json_values.h"

#include "tools/common/wardrift_version.h"

namespace wardrift {

Json chanceJson(Chance chance) {
  return {{"numerator", chance.numerator}, {"denominator", chance.denominator}};
}

Json placeJson(const Place& place) {
  return {{"line", place.line}, {"column", place.column == 0 ? Json(nullptr) : Json(place.column)}};
}

Json formJson(std::string_view form, std::string_view file) {
  return {{"tool", "wardrift-catalogue"},
          {"version", kWardriftVersion},
          {"form", form},
          {"file", file}};
}

}  // namespace wardrift
