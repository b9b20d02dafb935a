/*
 * Builds a task dialog from a DoctorWindow and runs it until it closes. showDoctorWindow converts
 * the UTF-8 texts to UTF-16 and keeps them in locals, because the dialog's configuration holds
 * only pointers to them. Button clicks come back to onEvent, which reaches the report, the folder
 * and the new footer through a pointer to the Shown in that same stack frame. The command ids link
 * the two: commandOf assigns them and onEvent switches on them.
 */
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>
#include <shellapi.h>

#include <cstring>
#include <string>
#include <vector>

#include "tools/doctor/window_display.h"

namespace wardrift::doctor {
namespace {

// Converts in two calls, the first only measuring. As the size is passed explicitly, the length
// counts no terminating null; the wstring keeps its own. Empty text returns early because
// MultiByteToWideChar fails on a length of zero.
std::wstring wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  int length =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring text(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), length);
  return text;
}

// Text on the clipboard ends its lines with CR LF, as Windows' editors and
// browsers' text boxes take them.
std::wstring withCrLf(const std::wstring& text) {
  std::wstring lines;
  for (wchar_t c : text) {
    if (c == L'\n') lines += L'\r';
    lines += c;
  }
  return lines;
}

bool putOnClipboard(HWND owner, const std::wstring& text) {
  if (!OpenClipboard(owner)) return false;
  // Emptying also makes `owner` the clipboard's owner, which placing data requires.
  EmptyClipboard();
  // CF_UNICODETEXT must end in a null, hence the extra character: "ab" takes 6 bytes.
  std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  bool put = false;
  if (memory != nullptr) {
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    if (!put) GlobalFree(memory);  // the clipboard owns it only once taken
  }
  CloseClipboard();
  return put;
}

// What onEvent needs while the dialog is open, converted beforehand.
struct Shown {
  std::wstring report;
  std::wstring gameFolder;
  std::wstring reportCopied;
};

int commandOf(WindowAction action) {
  switch (action) {
    case WindowAction::kCopyReport:
      return kCopyReportCommand;
    case WindowAction::kOpenGameFolder:
      return kOpenGameFolderCommand;
    case WindowAction::kClose:
      return kCloseCommand;
  }
  return kCloseCommand;
}

PCWSTR iconOf(WindowIcon icon) {
  switch (icon) {
    case WindowIcon::kReady:
      return TD_INFORMATION_ICON;
    case WindowIcon::kWarning:
      return TD_WARNING_ICON;
    case WindowIcon::kProblem:
      return TD_ERROR_ICON;
  }
  return TD_ERROR_ICON;
}

// Copying the report and opening the folder leave the window open.
HRESULT CALLBACK onEvent(HWND dialog, UINT event, WPARAM wParam, LPARAM, LONG_PTR data) {
  // For a click, S_FALSE keeps the dialog open and S_OK lets it close.
  if (event != TDN_BUTTON_CLICKED) return S_OK;
  auto* shown = reinterpret_cast<Shown*>(data);
  switch (static_cast<int>(wParam)) {
    case kCopyReportCommand:
      if (putOnClipboard(dialog, shown->report)) {
        // Only a successful copy changes the footer, so a failed one is never reported as done.
        SendMessageW(dialog, TDM_SET_ELEMENT_TEXT, TDE_FOOTER,
                     reinterpret_cast<LPARAM>(shown->reportCopied.c_str()));
      }
      return S_FALSE;
    case kOpenGameFolderCommand:
      ShellExecuteW(dialog, L"open", shown->gameFolder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
      return S_FALSE;
    // Close lands here, as do Escape and the title bar's cross, which arrive as a click on
    // IDCANCEL.
    default:
      return S_OK;
  }
}

std::wstring lines(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : "\n") + item;
  return wide(text);
}

}  // namespace

void showDoctorWindow(const DoctorWindow& window) {
  // The copied notice carries the version line below it, since setting the footer replaces its
  // whole text.
  Shown shown{withCrLf(wide(window.report)), wide(window.gameFolder.value_or("")),
              wide(window.reportCopied + "\n" + window.versionLine)};
  std::wstring title = wide(window.title);
  std::wstring verdict = wide(window.verdict);
  std::wstring content = wide(contentText(window));
  std::wstring files = lines(window.filesRead);
  std::wstring showFilesRead = wide(window.showFilesRead);
  std::wstring hideFilesRead = wide(window.hideFilesRead);
  std::wstring version = wide(window.versionLine);
  std::vector<std::wstring> labels;
  std::vector<TASKDIALOG_BUTTON> buttons;
  // All labels are stored before any pointer to them is taken: a growing vector moves its strings,
  // which would leave earlier c_str() pointers dangling.
  for (const WindowButton& button : window.buttons) labels.push_back(wide(button.label));
  for (std::size_t i = 0; i < window.buttons.size(); ++i) {
    buttons.push_back({commandOf(window.buttons[i].action), labels[i].c_str()});
  }

  TASKDIALOGCONFIG config{};
  config.cbSize = sizeof config;
  config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
  // In dialog units, which grow with the display's scaling: room for a
  // row of the checklist on a line or two.
  config.cxWidth = 280;
  config.pszWindowTitle = title.c_str();
  config.pszMainIcon = iconOf(window.icon);
  config.pszMainInstruction = verdict.c_str();
  if (!content.empty()) config.pszContent = content.c_str();
  if (!files.empty()) {
    config.pszExpandedInformation = files.c_str();
    config.pszCollapsedControlText = showFilesRead.c_str();
    config.pszExpandedControlText = hideFilesRead.c_str();
  }
  config.pszFooter = version.c_str();
  config.pButtons = buttons.data();
  config.cButtons = static_cast<UINT>(buttons.size());
  config.nDefaultButton = kCloseCommand;
  config.pfCallback = onEvent;
  config.lpCallbackData = reinterpret_cast<LONG_PTR>(&shown);
  // Returns only once the dialog has closed, so the locals it points to, `shown` among them,
  // outlive every use.
  TaskDialogIndirect(&config, nullptr, nullptr, nullptr);
}

}  // namespace wardrift::doctor
