// What the doctor's window shows: the examination as the text report gives
// it, in the same words. The window prints this and judges nothing itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/common/finding.h"
#include "tools/common/message.h"
#include "tools/doctor/doctor_error.h"
#include "tools/doctor/examination.h"

namespace wardrift::doctor {

// The icon beside the verdict: ready; a warning (ready with warnings, or
// only the default outfits); a problem (it will not work, or no game).
enum class WindowIcon { kReady, kWarning, kProblem };

struct WindowRow {
  Severity mark = Severity::kFine;
  std::string sentence;
  std::string todo;  // the "What to do" line, when the row has one

  bool operator==(const WindowRow&) const = default;
};

enum class WindowAction { kCopyReport, kOpenGameFolder, kClose };

struct WindowButton {
  WindowAction action;
  std::string label;
};

struct DoctorWindow {
  std::string title;
  std::string verdict;  // the report's first line
  std::string reason;   // what stops Wardrift, the report's second line; empty when nothing does
  WindowIcon icon = WindowIcon::kProblem;
  std::vector<WindowRow> rows;  // one per row of the report, in its order
  std::string showFilesRead;
  std::string hideFilesRead;
  std::vector<std::string> filesRead;
  std::string versionLine;
  std::string report;  // the text report as a prompt shows it, for "Copy report"
  std::string reportCopied;
  std::optional<std::string> gameFolder;  // the folder of the game examined
  std::vector<WindowButton> buttons;
};

// The window of an examination whose text report is `report`.
DoctorWindow windowOf(const Examination& examination, std::string report,
                      const MessageCatalogue& messages);

// The window of input the doctor cannot use, whose error line is `report`:
// the error's sentence as the verdict.
DoctorWindow windowOf(const DoctorError& error, std::string report,
                      const MessageCatalogue& messages);

// The window's text under the verdict: what stops Wardrift, then each row
// with its mark and under a row that has one, what to do, indented.
std::string contentText(const DoctorWindow& window);

// The mark a row is shown with.
std::string_view markOf(Severity mark);

}  // namespace wardrift::doctor
