// What the doctor's window shows: the examination as it is, in the player's
// words. The window prints this and nothing else; it judges nothing itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/common/finding.h"
#include "tools/common/message.h"
#include "tools/doctor/examination.h"

namespace wardrift::doctor {

// The icon beside the verdict.
enum class WindowIcon { kReady, kWarning, kProblem };

struct WindowRow {
  Severity mark = Severity::kFine;
  std::string sentence;
  std::string todo;  // what to do, for a row that is no fine one; else empty

  bool operator==(const WindowRow&) const = default;
};

enum class WindowAction { kCopyReport, kOpenGameFolder, kClose };

struct WindowButton {
  WindowAction action;
  std::string label;
};

struct DoctorWindow {
  std::string title;
  std::string verdict;  // one line
  WindowIcon icon = WindowIcon::kProblem;
  std::vector<WindowRow> rows;  // one per check, in the report's order
  std::string filesReadHeading;
  std::string hideFilesRead;
  std::vector<std::string> filesRead;
  std::string versionLine;
  std::string report;  // the text report as a prompt shows it, for "Copy report"
  std::string reportCopied;
  std::optional<std::string> gameFolder;  // the folder of the game examined
  std::vector<WindowButton> buttons;
};

// The window of an examination; `report` is its text report.
DoctorWindow windowOf(const Examination& examination, std::string report,
                      const MessageCatalogue& words);

// The window of a run that found no game to examine: the doctor's reason as
// its verdict, and that same line as the report.
DoctorWindow windowOfRefusal(const std::string& reason, std::string report,
                             const MessageCatalogue& words);

// The rows as the window's text: each with its mark, and under a row that
// asks for something, what to do, indented.
std::string rowsText(const DoctorWindow& window);

// The mark a row is shown with.
std::string_view markOf(Severity mark);

}  // namespace wardrift::doctor
