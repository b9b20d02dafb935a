/*
 * Gives each severity a fixed word, which findingJson writes unchanged.
 */
#include "tools/common/finding.h"

namespace wardrift {

std::string_view severityName(Severity severity) {
  switch (severity) {
    case Severity::kFine:
      return "fine";
    case Severity::kNote:
      return "note";
    case Severity::kWarning:
      return "warning";
    case Severity::kProblem:
      return "problem";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

}  // namespace wardrift
