// What the doctor's window shows: what a prompt's text gives, in the same
// words. The window prints this and judges nothing itself.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/common/finding.h"
#include "tools/common/message.h"
#include "tools/doctor/doctor.h"

namespace wardrift::doctor {

// The icon beside a verdict, lightest first: ready; a warning (ready with
// warnings, or only the default outfits); a problem (it will not work, or
// no game).
enum class WindowIcon { kReady, kWarning, kProblem };

struct WindowRow {
  Severity mark = Severity::kFine;
  std::string sentence;
  std::string todo;  // the "What to do" line, when the row has one

  bool operator==(const WindowRow&) const = default;
};

// One game given: its report's lines, or the error's.
struct WindowSection {
  std::string verdict;  // the report's first line, or the error's sentence
  std::string reason;   // what stops Wardrift, the report's second line; empty when nothing does
  WindowIcon icon = WindowIcon::kProblem;
  std::vector<WindowRow> rows;  // one per row of the report, in its order
};

enum class WindowAction { kCopyReport, kOpenGameFolder, kClose };

struct WindowButton {
  WindowAction action;
  std::string label;
};

struct DoctorWindow {
  std::string title;
  std::string verdict;                     // the one game's verdict, or that several follow
  WindowIcon icon = WindowIcon::kProblem;  // the heaviest of the sections'
  std::vector<WindowSection> sections;     // one for each game given, in turn
  std::string showFilesRead;
  std::string hideFilesRead;
  std::vector<std::string> filesRead;  // every game's, in turn
  std::string versionLine;
  std::string report;  // the text a prompt shows, for "Copy report"
  std::string reportCopied;
  std::optional<std::string> gameFolder;  // the one game folder examined, if one
  std::vector<WindowButton> buttons;
};

// The window of the games given, whose text a prompt shows is `report`.
DoctorWindow windowOf(std::span<const Outcome> outcomes, std::string report,
                      const MessageCatalogue& messages);

// The window's text under its verdict: for each section, what stops
// Wardrift, then each row with its mark and under a row that has one, what
// to do, indented; of several, each led by its verdict.
std::string contentText(const DoctorWindow& window);

// The mark a row is shown with.
std::string_view markOf(Severity mark);

}  // namespace wardrift::doctor
