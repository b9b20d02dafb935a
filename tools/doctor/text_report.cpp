/*
 * Turns a judged examination into plain text by feeding one Lines object from top to bottom, so
 * the order of calls in textReport is the layout of the report. All wording and paths pass through
 * Lines::add, which escapes, wraps and ends them with a newline. The rows arrive already judged:
 * the code here picks marks and indents, and chooses a different verdict sentence just for a ready
 * copy with warnings.
 */
#include "tools/doctor/text_report.h"

#include <algorithm>

#include "tools/common/display_text.h"
#include "tools/common/wardrift_version.h"

namespace wardrift::doctor {
namespace {

// Marks as wide as each other, so that the sentences line up after them.
std::string_view markOf(Severity severity) {
  switch (severity) {
    case Severity::kFine:
      return "[ok] ";
    case Severity::kNote:
      return "[..] ";
    case Severity::kWarning:
    case Severity::kProblem:
      break;
  }
  return "[!!] ";
}

constexpr std::size_t kRowIndent = 2;
constexpr std::size_t kUnderRow = kRowIndent + 5;  // past the mark

class Lines {
 public:
  Lines(const MessageCatalogue& messages, std::size_t width) : messages_(messages), width_(width) {}

  // `text`, made harmless for a terminal (names from files and paths can
  // hold any byte), wrapped; the first line indented by `first`.
  void add(const std::string& text, std::size_t first = 0, std::size_t indent = 0) {
    // Escaping comes before wrapping so that the width counts what is shown: an escape byte takes
    // four columns as \x1B, not one.
    out_ += wrapText(shownText(text), width_, first, indent) + '\n';
  }
  void say(const Message& message, std::size_t first = 0, std::size_t indent = 0) {
    add(messages_.format(message), first, indent);
  }
  void blank() { out_ += '\n'; }

  void row(const Finding& finding) {
    add(std::string(markOf(finding.severity)) + messages_.format(finding.message), kRowIndent,
        kUnderRow);
    if (finding.todo) {
      // The advice is formatted first and then put into the "What to do" sentence as a parameter,
      // so both texts come from the same catalogue.
      say({"todo-line", {{"todo", messages_.format(*finding.todo)}}}, kUnderRow, kUnderRow);
    }
    if (!finding.details.empty()) {
      std::string details;
      for (const auto& [key, value] : finding.details) {
        details += (details.empty() ? "" : "; ") + std::string(key) + " " + value;
      }
      say({"details-line", {{"details", details}}}, kUnderRow, kUnderRow);
    }
  }

  // Empties the object, hence the && that makes the caller write std::move: it has to be the last
  // call.
  std::string text() && { return std::move(out_); }

 private:
  const MessageCatalogue& messages_;
  std::size_t width_;
  std::string out_;
};

}  // namespace

bool hasWarnings(const Examination& examination) {
  return std::any_of(examination.rows.begin(), examination.rows.end(),
                     [](const Row& row) { return row.finding.severity == Severity::kWarning; });
}

std::string textReport(const Examination& examination, const MessageCatalogue& messages,
                       std::size_t width) {
  Lines lines(messages, width);
  lines.say(verdictMessage(examination));
  // headlineRow gives null when no row stops Wardrift, and the verdict then stands alone.
  if (const Row* stop = headlineRow(examination.rows)) lines.say(stop->finding.message);
  lines.blank();
  for (const Row& row : examination.rows) lines.row(row.finding);
  lines.blank();
  lines.say({"files-read", {}});
  for (const std::string& path : examination.findings.filesRead) lines.add(path, kRowIndent, 4);
  lines.say({"doctor-version", {{"version", std::string(kWardriftVersion)}}});
  return std::move(lines).text();
}

Message verdictMessage(const Examination& examination) {
  // Any other verdict keeps its own sentence even when rows warn.
  if (examination.verdict == Verdict::kReady && hasWarnings(examination)) {
    return {"ready-with-warnings", {}};
  }
  return {nameIn(kVerdictNames, examination.verdict), {}};
}

}  // namespace wardrift::doctor
