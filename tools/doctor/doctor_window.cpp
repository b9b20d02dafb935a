/*
 * Turns the doctor's outcomes into plain data for a window and into the text shown under its
 * verdict. windowOf makes one section per outcome through the sectionOf overloads, then derives
 * the overall icon, verdict, folder and buttons from them. contentText later lays out the finished
 * sections and needs no catalogue, since every sentence is already formatted.
 */
#include "tools/doctor/doctor_window.h"

#include <algorithm>

#include "tools/common/wardrift_version.h"
#include "tools/doctor/game_folder.h"
#include "tools/doctor/text_report.h"

namespace wardrift::doctor {
namespace {

std::string say(const MessageCatalogue& messages, std::string_view id) {
  return messages.format({id, {}});
}

WindowIcon iconOf(const Examination& examination) {
  switch (examination.verdict) {
    case Verdict::kReady:
      // A ready copy can still carry warning rows; the icon then shows the warning although the
      // verdict stays ready.
      return hasWarnings(examination) ? WindowIcon::kWarning : WindowIcon::kReady;
    case Verdict::kDefaultsOnly:
      return WindowIcon::kWarning;
    default:
      return WindowIcon::kProblem;
  }
}

WindowSection sectionOf(const Examination& examination, const MessageCatalogue& messages) {
  WindowSection section;
  section.verdict = messages.format(verdictMessage(examination));
  // headlineRow gives null for a ready copy; reason then stays empty and addRows leaves its line
  // out.
  if (const Row* stop = headlineRow(examination.rows)) {
    section.reason = messages.format(stop->finding.message);
  }
  section.icon = iconOf(examination);
  for (const Row& row : examination.rows) {
    const Finding& finding = row.finding;
    WindowRow shown{finding.severity, messages.format(finding.message), {}};
    if (finding.todo) {
      shown.todo = messages.format({"todo-line", {{"todo", messages.format(*finding.todo)}}});
    }
    section.rows.push_back(std::move(shown));
  }
  return section;
}

// The error's sentence takes the verdict's place, with no reason and no rows, so a lone error
// gives an empty contentText.
WindowSection sectionOf(const DoctorError& error, const MessageCatalogue& messages) {
  return {messages.format(error.finding.message), {}, WindowIcon::kProblem, {}};
}

// The folder of the game examined, when exactly one game was (another
// program than the game stands in no game's folder).
std::optional<std::string> gameFolderOf(std::span<const Outcome> outcomes) {
  // Repeated files of one game were already merged into one outcome, so they still count as one
  // game here.
  if (outcomes.size() != 1) return std::nullopt;
  const auto* examination = std::get_if<Examination>(&outcomes.front());
  if (examination == nullptr || examination->verdict == Verdict::kNotTheGame) return std::nullopt;
  return folderOf(examination->findings.executable);
}

void addRows(const WindowSection& section, std::string& text) {
  if (!section.reason.empty()) text.append(section.reason).append("\n");
  for (const WindowRow& row : section.rows) {
    // Each row brings its own leading line break. After a reason "R" the text runs "R\n\n" and
    // then the mark, which leaves a blank line between them; without a reason it begins with a
    // break.
    text.append("\n").append(markOf(row.mark)).append("  ").append(row.sentence);
    if (!row.todo.empty()) text.append("\n      ").append(row.todo);
  }
}

}  // namespace

DoctorWindow windowOf(std::span<const Outcome> outcomes, std::string report,
                      const MessageCatalogue& messages) {
  DoctorWindow window;
  window.title = say(messages, "window-title");
  for (const Outcome& outcome : outcomes) {
    // The visit picks the sectionOf overload by the outcome's type; a new alternative in Outcome
    // does not compile until it has an overload too.
    std::visit([&](const auto& given) { window.sections.push_back(sectionOf(given, messages)); },
               outcome);
    if (const auto* examination = std::get_if<Examination>(&outcome)) {
      const std::vector<std::string>& files = examination->findings.filesRead;
      window.filesRead.insert(window.filesRead.end(), files.begin(), files.end());
    }
  }
  window.icon = WindowIcon::kReady;
  // The maximum works because WindowIcon is declared from lightest to heaviest: a ready and a
  // warning section together give the warning. Reordering the enumerators would change the result.
  for (const WindowSection& section : window.sections)
    window.icon = std::max(window.icon, section.icon);
  // A single section lends its verdict to the window, which is why contentText does not repeat it.
  // Otherwise the count of sections, errors included, goes into the sentence.
  window.verdict =
      window.sections.size() == 1
          ? window.sections.front().verdict
          : messages.format({"several-games", {{"count", std::to_string(window.sections.size())}}});
  window.showFilesRead = say(messages, "show-files-read");
  window.hideFilesRead = say(messages, "hide-files-read");
  window.versionLine =
      messages.format({"doctor-version", {{"version", std::string(kWardriftVersion)}}});
  window.report = std::move(report);
  window.reportCopied = say(messages, "report-copied");
  window.gameFolder = gameFolderOf(outcomes);
  window.buttons.push_back({WindowAction::kCopyReport, say(messages, "copy-report")});
  // Depends on gameFolder being set above; without a folder the button is left out and the other
  // two remain.
  if (window.gameFolder) {
    window.buttons.push_back({WindowAction::kOpenGameFolder, say(messages, "open-game-folder")});
  }
  window.buttons.push_back({WindowAction::kClose, say(messages, "close")});
  return window;
}

std::string_view markOf(Severity mark) {
  switch (mark) {
    case Severity::kFine:
      return "\u2714";  // heavy check mark
    case Severity::kNote:
      return "\u2139";  // information source
    case Severity::kWarning:
      return "\u26A0";  // warning sign
    case Severity::kProblem:
      return "\u2716";  // heavy multiplication x
  }
  // Reached only by a value outside the enumerators. With no default in the switch, compilers can
  // warn when a new severity has no mark.
  return "";
}

std::string contentText(const DoctorWindow& window) {
  std::string text;
  if (window.sections.size() == 1) {
    addRows(window.sections.front(), text);
  } else {
    for (const WindowSection& section : window.sections) {
      // Tests the text built so far, so the first section gets no gap before it.
      if (!text.empty()) text += "\n\n";
      text.append(section.verdict).append("\n");
      addRows(section, text);
    }
  }
  // A ready game's rows begin the text: no line before them.
  if (text.starts_with('\n')) text.erase(0, 1);
  return text;
}

}  // namespace wardrift::doctor
