// The catalogue tool's JSON objects: the values they share, and one object
// written member by member.
#pragma once

#include <string>
#include <string_view>

#include "tools/catalogue/outcome_chances.h"
#include "tools/catalogue/output.h"
#include "tools/common/finding.h"
#include "tools/common/finding_writers.h"

namespace wardrift {

// {"numerator": N, "denominator": D}, reduced.
Json chanceJson(Chance chance);

// {"line": N, "column": C or null}.
Json placeJson(const Place& place);

// One JSON object on one line, in oneLineJson's form, written to `output` a
// member at a time and an array's elements one at a time: a file's findings
// are never all held, as JSON values or as text.
class JsonLine {
 public:
  // The members every object of the tool begins with: tool, version, form
  // and file.
  JsonLine(Output& output, std::string_view form, std::string_view file);

  void member(std::string_view key, const Json& value);
  void beginArray(std::string_view key);
  void element(const Json& value);
  void endArray();
  // The object's last brace and a line feed.
  void finish();

 private:
  void key(std::string_view key);

  Output& output_;
  bool firstMember_ = true;
  bool firstElement_ = true;
};

}  // namespace wardrift
