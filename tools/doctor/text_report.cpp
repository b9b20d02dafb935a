/*
 * Streams a finished examination as plain text, deciding nothing itself: the headline, the checks
 * and their order are taken as they come.
 */
#include "tools/doctor/text_report.h"

#include "tools/common/wardrift_version.h"

namespace wardrift::doctor {

void writeTextReport(const Examination& examination, std::ostream& out) {
  out << examination.headline << "\n\n";
  for (const Check& check : examination.checklist) {
    out << (check.ok ? "  [ok] " : "  [!!] ") << check.what << '\n';
    // The remedy appears for failed checks only, whereas a note is printed for passed ones too.
    if (!check.ok) out << "       what to do: " << check.todo << '\n';
    if (!check.note.empty()) out << "       " << check.note << '\n';
  }
  out << "\nfiles read:\n";
  for (const std::string& path : examination.findings.filesRead) out << "  " << path << '\n';
  out << "(wardrift-doctor " << kWardriftVersion << ")\n";
}

}  // namespace wardrift::doctor
