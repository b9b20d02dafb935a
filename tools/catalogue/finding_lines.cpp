/*
 * Formats a finding through the message catalogue: its compiler-style line first, then a "to do"
 * line when the finding carries one, both behind the same indent.
 */
#include "tools/catalogue/finding_lines.h"

#include "tools/catalogue/catalogue_messages.h"
#include "tools/common/display_text.h"
#include "tools/common/finding_writers.h"

namespace wardrift {

std::string findingLines(const Finding& finding, std::string_view indent) {
  const MessageCatalogue& messages = catalogueMessages();
  std::string lines = std::string(indent) + compilerStyleLine(finding, messages) + "\n";
  if (finding.todo) {
    lines += std::string(indent) + "  to do: " + shownText(messages.format(*finding.todo)) + "\n";
  }
  return lines;
}

}  // namespace wardrift
