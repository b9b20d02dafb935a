// Input the doctor cannot use: the one error of every step, thrown where it
// is met and answered once, as an error line and for --json a JSON object.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/common/finding.h"

namespace wardrift::doctor {

struct DoctorError {
  Finding finding;  // a problem with a code of the input block (W9xx)
};

// The error with `code`, its message, the file it is about (none for an
// argument) and any technical details.
inline DoctorError doctorError(std::string_view code, Message message, std::string file = {},
                               std::vector<std::pair<std::string_view, std::string>> details = {}) {
  return {Finding{code,
                  Severity::kProblem,
                  {std::move(file)},
                  std::move(message),
                  std::nullopt,
                  std::move(details)}};
}

}  // namespace wardrift::doctor
