// One finding of either tool: a stable code, how much it matters, where it
// is, the sentence that says it and the one thing to do about it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/common/message.h"

namespace wardrift {

enum class Severity { kFine, kNote, kWarning, kProblem };

// As JSON and the compiler-style lines write it: "fine", "note", "warning",
// "problem".
std::string_view severityName(Severity severity);

// Where a finding is: a file, and in it a line and a column counted from 1;
// 0 where there is none.
struct Place {
  std::string file;
  std::uint32_t line = 0;
  std::uint32_t column = 0;

  bool operator==(const Place&) const = default;
};

struct Finding {
  std::string_view code;  // one of codes.h
  Severity severity = Severity::kNote;
  Place place;
  Message message;              // a whole sentence
  std::optional<Message> todo;  // the one thing to do, a whole sentence
  // Technical facts (addresses, signatures, sizes) for those who ask for
  // them: never in the sentence, never translated.
  std::vector<std::pair<std::string_view, std::string>> details;

  bool operator==(const Finding&) const = default;
};

}  // namespace wardrift
