/*
 * Streams one JSON object piece by piece, so the caller keeps the order: the constructor opens it,
 * members and arrays follow, elements go between beginArray and endArray, and finish closes it.
 */
#include "tools/catalogue/json_values.h"

#include "tools/common/wardrift_version.h"

namespace wardrift {

Json chanceJson(Chance chance) {
  return {{"numerator", chance.numerator}, {"denominator", chance.denominator}};
}

Json placeJson(const Place& place) {
  // Column 0 stands for no column and is written as null.
  return {{"line", place.line}, {"column", place.column == 0 ? Json(nullptr) : Json(place.column)}};
}

JsonLine::JsonLine(Output& output, std::string_view form, std::string_view file) : output_(output) {
  output_.add("{");
  member("tool", "wardrift-catalogue");
  member("version", kWardriftVersion);
  member("form", form);
  member("file", file);
}

// Shared by plain members and arrays, so one flag places the commas between both.
void JsonLine::key(std::string_view key) {
  if (!firstMember_) output_.add(", ");
  firstMember_ = false;
  output_.add(oneLineJson(Json(key)));
  output_.add(": ");
}

void JsonLine::member(std::string_view key, const Json& value) {
  this->key(key);
  output_.add(oneLineJson(value));
}

void JsonLine::beginArray(std::string_view key) {
  this->key(key);
  output_.add("[");
  // Reset for each array; otherwise a second array would begin with a comma.
  firstElement_ = true;
}

void JsonLine::element(const Json& value) {
  if (!firstElement_) output_.add(", ");
  firstElement_ = false;
  output_.add(oneLineJson(value));
}

void JsonLine::endArray() {
  output_.add("]");
}

void JsonLine::finish() {
  output_.add("}\n");
}

}  // namespace wardrift
