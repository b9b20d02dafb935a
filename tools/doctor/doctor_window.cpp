#include "tools/doctor/doctor_window.h"

#include "tools/common/wardrift_version.h"
#include "tools/doctor/game_folder.h"
#include "tools/doctor/text_report.h"

namespace wardrift::doctor {
namespace {

std::string say(const MessageCatalogue& messages, std::string_view id) {
  return messages.format({id, {}});
}

// Everything but the examination's own words: the title, the folded list's
// toggle, the version, the report to copy and the buttons.
DoctorWindow frameOf(std::string report, std::optional<std::string> gameFolder,
                     const MessageCatalogue& messages) {
  DoctorWindow window;
  window.title = say(messages, "window-title");
  window.showFilesRead = say(messages, "show-files-read");
  window.hideFilesRead = say(messages, "hide-files-read");
  window.versionLine =
      messages.format({"doctor-version", {{"version", std::string(kWardriftVersion)}}});
  window.report = std::move(report);
  window.reportCopied = say(messages, "report-copied");
  window.buttons.push_back({WindowAction::kCopyReport, say(messages, "copy-report")});
  if (gameFolder) {
    window.buttons.push_back({WindowAction::kOpenGameFolder, say(messages, "open-game-folder")});
  }
  window.buttons.push_back({WindowAction::kClose, say(messages, "close")});
  window.gameFolder = std::move(gameFolder);
  return window;
}

WindowIcon iconOf(const Examination& examination) {
  switch (examination.verdict) {
    case Verdict::kReady:
      return hasWarnings(examination) ? WindowIcon::kWarning : WindowIcon::kReady;
    case Verdict::kDefaultsOnly:
      return WindowIcon::kWarning;
    default:
      return WindowIcon::kProblem;
  }
}

}  // namespace

DoctorWindow windowOf(const Examination& examination, std::string report,
                      const MessageCatalogue& messages) {
  // Another program than the game stands in no game's folder.
  std::optional<std::string> gameFolder;
  if (examination.verdict != Verdict::kNotTheGame) {
    gameFolder = folderOf(examination.findings.executable);
  }
  DoctorWindow window = frameOf(std::move(report), std::move(gameFolder), messages);
  window.verdict = messages.format(verdictMessage(examination));
  if (const Row* stop = headlineRow(examination.rows)) {
    window.reason = messages.format(stop->finding.message);
  }
  window.icon = iconOf(examination);
  for (const Row& row : examination.rows) {
    const Finding& finding = row.finding;
    WindowRow shown{finding.severity, messages.format(finding.message), {}};
    if (finding.todo) {
      shown.todo = messages.format({"todo-line", {{"todo", messages.format(*finding.todo)}}});
    }
    window.rows.push_back(std::move(shown));
  }
  window.filesRead = examination.findings.filesRead;
  return window;
}

DoctorWindow windowOf(const DoctorError& error, std::string report,
                      const MessageCatalogue& messages) {
  DoctorWindow window = frameOf(std::move(report), std::nullopt, messages);
  window.verdict = messages.format(error.finding.message);
  window.icon = WindowIcon::kProblem;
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
  return "";
}

std::string contentText(const DoctorWindow& window) {
  std::string text = window.reason.empty() ? "" : window.reason + "\n";
  for (const WindowRow& row : window.rows) {
    if (!text.empty()) text += '\n';
    text += std::string(markOf(row.mark)) + "  " + row.sentence;
    if (!row.todo.empty()) text += "\n      " + row.todo;
  }
  return text;
}

}  // namespace wardrift::doctor
