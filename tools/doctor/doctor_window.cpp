#include "tools/doctor/doctor_window.h"

#include "tools/common/wardrift_version.h"
#include "tools/doctor/game_folder.h"

namespace wardrift::doctor {
namespace {

std::string say(const MessageCatalogue& words, std::string_view id) {
  return words.format({id, {}});
}

// Everything but the examination's own content: the window's title, its
// folded list's words, its version and its buttons.
DoctorWindow frameOf(std::string report, std::optional<std::string> gameFolder,
                     const MessageCatalogue& words) {
  DoctorWindow window;
  window.title = say(words, "window.title");
  window.filesReadHeading = say(words, "window.files_read");
  window.hideFilesRead = say(words, "window.hide_files_read");
  window.versionLine = "wardrift-doctor " + std::string(kWardriftVersion);
  window.report = std::move(report);
  window.reportCopied = say(words, "window.report_copied");
  window.buttons.push_back({WindowAction::kCopyReport, say(words, "window.copy_report")});
  if (gameFolder) {
    window.buttons.push_back(
        {WindowAction::kOpenGameFolder, say(words, "window.open_game_folder")});
  }
  window.buttons.push_back({WindowAction::kClose, say(words, "window.close")});
  window.gameFolder = std::move(gameFolder);
  return window;
}

WindowIcon iconOf(Verdict verdict) {
  switch (verdict) {
    case Verdict::kReady:
      return WindowIcon::kReady;
    case Verdict::kDefaultsOnly:
      return WindowIcon::kWarning;
    default:
      return WindowIcon::kProblem;
  }
}

}  // namespace

DoctorWindow windowOf(const Examination& examination, std::string report,
                      const MessageCatalogue& words) {
  // A program that is not the game has no game folder to open.
  std::optional<std::string> gameFolder;
  if (examination.verdict != Verdict::kNotTheGame) {
    gameFolder = folderOf(examination.findings.executable);
  }
  DoctorWindow window = frameOf(std::move(report), std::move(gameFolder), words);
  window.verdict = examination.headline;
  window.icon = iconOf(examination.verdict);
  for (const Check& check : examination.checklist) {
    WindowRow row{check.ok ? Severity::kFine : Severity::kProblem, check.what, {}};
    if (!check.note.empty()) row.sentence += "\n" + check.note;
    if (!check.ok) row.todo = words.format({"window.what_to_do", {{"todo", check.todo}}});
    window.rows.push_back(std::move(row));
  }
  window.filesRead = examination.findings.filesRead;
  return window;
}

DoctorWindow windowOfRefusal(const std::string& reason, std::string report,
                             const MessageCatalogue& words) {
  DoctorWindow window = frameOf(std::move(report), std::nullopt, words);
  window.verdict = reason;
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

std::string rowsText(const DoctorWindow& window) {
  std::string text;
  for (const WindowRow& row : window.rows) {
    if (!text.empty()) text += '\n';
    text += std::string(markOf(row.mark)) + "  " + row.sentence;
    if (!row.todo.empty()) text += "\n      " + row.todo;
  }
  return text;
}

}  // namespace wardrift::doctor
