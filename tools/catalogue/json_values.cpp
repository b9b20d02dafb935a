#include "tools/catalogue/json_values.h"

#include "tools/common/wardrift_version.h"

namespace wardrift {

Json chanceJson(Chance chance) {
  return {{"numerator", chance.numerator}, {"denominator", chance.denominator}};
}

Json placeJson(const Place& place) {
  return {{"line", place.line}, {"column", place.column == 0 ? Json(nullptr) : Json(place.column)}};
}

JsonLine::JsonLine(std::string_view form, std::string_view file) {
  member("tool", "wardrift-catalogue");
  member("version", kWardriftVersion);
  member("form", form);
  member("file", file);
}

void JsonLine::key(std::string_view key) {
  if (!firstMember_) text_ += ", ";
  firstMember_ = false;
  text_ += oneLineJson(Json(key)) + ": ";
}

void JsonLine::member(std::string_view key, const Json& value) {
  this->key(key);
  text_ += oneLineJson(value);
}

void JsonLine::beginArray(std::string_view key) {
  this->key(key);
  text_ += '[';
  firstElement_ = true;
}

void JsonLine::element(const Json& value) {
  if (!firstElement_) text_ += ", ";
  firstElement_ = false;
  text_ += oneLineJson(value);
}

void JsonLine::endArray() {
  text_ += ']';
}

std::string JsonLine::finish() && {
  return std::move(text_) + "}\n";
}

}  // namespace wardrift
