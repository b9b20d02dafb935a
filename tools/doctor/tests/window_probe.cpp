// Test program: starts the doctor as Explorer starts a program on a
// double-click or a drop, or as a prompt does, and tells on standard output
// what a player would see of it, read back through the Windows API.
//   window_probe --double-click SCREENSHOT.bmp DOCTOR [ARG...]
//     The doctor with no console and no standard handles. Its windows and
//     whether it has a console; its window's title and size, and
//     its controls' texts ("control: CLASS: TEXT"); its window as a picture
//     in SCREENSHOT.bmp; "Copy report" clicked, the clipboard's text and the
//     controls' texts after it; "Open the game's folder" clicked and the
//     title of the window that opens; then "Close" clicked and its exit
//     code.
//   window_probe --prompt DOCTOR [ARG...]
//     The doctor on the probe's own console, as a prompt starts it: the most
//     windows it had at once, the console's text, its exit code.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/doctor/window_display.h"

namespace {

std::string utf8(const std::wstring& text) {
  if (text.empty()) return {};
  int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr,
                                   0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length,
                      nullptr, nullptr);
  return bytes;
}

// A command line that the C runtime splits back into these arguments.
std::wstring quoted(const std::wstring& arg) {
  std::wstring out = L"\"";
  std::size_t slashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++slashes;
      continue;
    }
    out.append(c == L'"' ? slashes * 2 + 1 : slashes, L'\\');
    slashes = 0;
    out += c;
  }
  out.append(slashes * 2, L'\\');
  return out + L"\"";
}

PROCESS_INFORMATION start(int argc, wchar_t** argv, DWORD flags) {
  std::wstring line;
  for (int i = 0; i < argc; ++i) line += (i ? L" " : L"") + quoted(argv[i]);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // No standard handles, as Explorer gives none.
  startup.dwFlags = STARTF_USESTDHANDLES;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(argv[0], line.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr,
                      &startup, &process)) {
    std::printf("cannot start the doctor: error %lu\n", GetLastError());
    std::exit(3);
  }
  return process;
}

struct WindowSearch {
  DWORD processId;
  std::vector<HWND> found;
};

BOOL CALLBACK takeIfVisible(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<WindowSearch*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->processId && IsWindowVisible(window)) search->found.push_back(window);
  return TRUE;
}

std::vector<HWND> visibleWindowsOf(DWORD processId) {
  WindowSearch search{processId, {}};
  EnumWindows(takeIfVisible, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

BOOL CALLBACK takeAnyVisible(HWND window, LPARAM data) {
  if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
  return TRUE;
}

std::vector<HWND> visibleWindows() {
  std::vector<HWND> found;
  EnumWindows(takeAnyVisible, reinterpret_cast<LPARAM>(&found));
  return found;
}

std::wstring textOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring classOf(HWND window) {
  wchar_t name[256];
  return std::wstring(name, static_cast<std::size_t>(GetClassNameW(window, name, 256)));
}

BOOL CALLBACK printControl(HWND control, LPARAM) {
  std::string text = utf8(textOf(control));
  // One line a control: its lines joined by " | ".
  std::erase(text, '\r');
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) {
    text.replace(at, 1, " | ");
  }
  std::printf("control: %s%s: %s\n", utf8(classOf(control)).c_str(),
              IsWindowVisible(control) ? "" : " (hidden)", text.c_str());
  return TRUE;
}

void printControls(HWND dialog) {
  EnumChildWindows(dialog, printControl, 0);
}

// The window as the screen shows it, as a 24-bit BMP file.
void saveScreenshot(HWND window, const wchar_t* file) {
  RECT frame;
  GetWindowRect(window, &frame);
  int width = frame.right - frame.left;
  int height = frame.bottom - frame.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, frame.left, frame.top, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biCompression = BI_RGB;
  DWORD rowBytes = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
  std::vector<char> pixels(rowBytes * static_cast<DWORD>(height));
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(),
            reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
  BITMAPFILEHEADER header{};
  header.bfType = 0x4D42;  // "BM"
  header.bfOffBits = sizeof header + sizeof info;
  header.bfSize = header.bfOffBits + static_cast<DWORD>(pixels.size());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(reinterpret_cast<const char*>(&info), sizeof info);
  out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

std::string clipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return "(clipboard not opened)";
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    text = utf8(static_cast<const wchar_t*>(GlobalLock(data)));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

void emptyClipboard() {
  if (OpenClipboard(nullptr)) {
    EmptyClipboard();
    CloseClipboard();
  }
}

// 999 for a doctor that does not end by itself, which the probe then ends.
DWORD exitCodeOf(HANDLE process) {
  DWORD code = 0;
  if (WaitForSingleObject(process, 10000) != WAIT_OBJECT_0) {
    TerminateProcess(process, 999);
    return 999;
  }
  GetExitCodeProcess(process, &code);
  return code;
}

// "Open the game's folder" clicked: the title of the window that opens
// (the folder's name), which the probe then closes; none without the button.
void openGameFolder(HWND dialog) {
  std::vector<HWND> before = visibleWindows();
  SendMessageW(dialog, TDM_CLICK_BUTTON, wardrift::doctor::kOpenGameFolderCommand, 0);
  for (int tries = 0; tries < 30; ++tries) {
    Sleep(100);
    for (HWND window : visibleWindows()) {
      if (std::find(before.begin(), before.end(), window) != before.end()) continue;
      std::printf("opened: %s\n", utf8(textOf(window)).c_str());
      PostMessageW(window, WM_CLOSE, 0, 0);
      return;
    }
  }
  std::printf("opened: nothing\n");
}

int doubleClick(const wchar_t* screenshot, int argc, wchar_t** argv) {
  emptyClipboard();
  // Explorer has no console: a console program it starts gets a new one, a
  // windowed program none. The probe lets go of its own to start the same.
  FreeConsole();
  PROCESS_INFORMATION doctor = start(argc, argv, 0);
  std::vector<HWND> windows;
  for (int tries = 0; tries < 200 && windows.empty(); ++tries) {
    if (WaitForSingleObject(doctor.hProcess, 100) == WAIT_OBJECT_0) break;
    windows = visibleWindowsOf(doctor.dwProcessId);
  }
  Sleep(500);  // a second window would be there by now
  windows = visibleWindowsOf(doctor.dwProcessId);
  std::printf("windows: %zu\n", windows.size());
  // Attaching to the doctor's console works only if it has one.
  bool console = AttachConsole(doctor.dwProcessId);
  std::printf("console: %s\n", console ? "yes" : "none");
  if (console) FreeConsole();
  if (windows.empty()) {
    std::printf("exit: %lu\n", exitCodeOf(doctor.hProcess));
    return 0;
  }
  HWND dialog = windows.front();
  std::printf("title: %s\n", utf8(textOf(dialog)).c_str());
  RECT frame;
  GetWindowRect(dialog, &frame);
  std::printf("size: %ld x %ld\n", frame.right - frame.left, frame.bottom - frame.top);
  printControls(dialog);
  saveScreenshot(dialog, screenshot);
  SendMessageW(dialog, TDM_CLICK_BUTTON, wardrift::doctor::kCopyReportCommand, 0);
  std::printf("--- clipboard\n%s\n--- end of clipboard\n", clipboardText().c_str());
  std::printf("after copying:\n");
  printControls(dialog);
  openGameFolder(dialog);
  SendMessageW(dialog, TDM_CLICK_BUTTON, wardrift::doctor::kCloseCommand, 0);
  std::printf("exit: %lu\n", exitCodeOf(doctor.hProcess));
  return 0;
}

// The console's text, its lines' trailing blanks cut.
std::string consoleText() {
  HANDLE screen =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(screen, &info)) return "(no console)";
  std::string text;
  for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
    std::wstring line(static_cast<std::size_t>(info.dwSize.X), L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(screen, line.data(), static_cast<DWORD>(line.size()), {0, row},
                                &read);
    line.erase(line.find_last_not_of(L' ') + 1);
    text += utf8(line) + "\n";
  }
  CloseHandle(screen);
  return text;
}

int fromPrompt(int argc, wchar_t** argv) {
  // A prompt's console: one of the probe's own, made afresh (under wine the
  // one it was started with may be the terminal's, or none).
  FreeConsole();
  AllocConsole();
  PROCESS_INFORMATION doctor = start(argc, argv, 0);
  std::size_t most = 0;
  while (WaitForSingleObject(doctor.hProcess, 50) == WAIT_TIMEOUT) {
    most = std::max(most, visibleWindowsOf(doctor.dwProcessId).size());
  }
  std::printf("windows: %zu\n", most);
  std::printf("--- console\n%s--- end of console\n", consoleText().c_str());
  std::printf("exit: %lu\n", exitCodeOf(doctor.hProcess));
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::wstring mode = argc > 1 ? argv[1] : L"";
  if (mode == L"--double-click" && argc > 3) return doubleClick(argv[2], argc - 3, argv + 3);
  if (mode == L"--prompt" && argc > 2) return fromPrompt(argc - 2, argv + 2);
  std::fputs(
      "usage: window_probe --double-click SCREENSHOT.bmp DOCTOR [ARG...]\n"
      "       window_probe --prompt DOCTOR [ARG...]\n",
      stderr);
  return 2;
}
