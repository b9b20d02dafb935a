// A program that is not the game (a launcher, a settings tool) loading the
// plug-in beside it: none of the game's memory in its image. The load must
// succeed and leave the program as it was: its image unchanged, no thread
// started, no module but the plug-in brought in, and the program running on.
//
// With --watched-call-outside-image the program first puts, at the game's
// scan region but outside its own image, a call of the game's watched
// routine; the plug-in must leave that alone too.
//
// Exit status 0 when every check holds; each failed check is named on stderr.
#include <windows.h>
// windows.h first: tlhelp32.h needs its types.
#include <tlhelp32.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "simhost/game_map.h"

namespace {

using wardrift::HostAddress;
namespace game = wardrift::sim::game;

// The failed checks: counted on the stack, since this program's own
// globals are part of the image it compares.
struct Checks {
  int failed = 0;
  void operator()(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "failed: %s\n", what);
    ++failed;
  }
};

struct Image {
  const std::uint8_t* begin;
  std::size_t size;
};

Image ownImage() {
  auto* begin = reinterpret_cast<const std::uint8_t*>(GetModuleHandleW(nullptr));
  auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(begin);
  auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(begin + dos->e_lfanew);
  return {begin, nt->OptionalHeader.SizeOfImage};
}

std::vector<std::uint8_t> bytesOf(const std::uint8_t* begin, std::size_t size) {
  return {begin, begin + size};
}

// This process's threads and modules, as the system lists them.
std::vector<DWORD> threadIds() {
  std::vector<DWORD> ids;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == GetCurrentProcessId()) ids.push_back(entry.th32ThreadID);
  }
  CloseHandle(snapshot);
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::vector<HMODULE> modules() {
  std::vector<HMODULE> found;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0);
  MODULEENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Module32FirstW(snapshot, &entry); more; more = Module32NextW(snapshot, &entry)) {
    found.push_back(entry.hModule);
  }
  CloseHandle(snapshot);
  std::sort(found.begin(), found.end());
  return found;
}

// The pages holding the scan region and the four bytes after it.
constexpr HostAddress kRegionPages = game::kScanRegion & ~HostAddress{0xFFF};
constexpr std::size_t kRegionPagesSize =
    ((game::kScanRegion + game::kScanRegionSize + 4 - kRegionPages + 0xFFF) & ~0xFFFu);

// Puts a call of the watched routine into the scan region, whatever lies
// there in this process: in a program at 0x400000 that is the main thread's
// stack, below anything in use; in one at 0x10000000, heap memory reserved
// and not yet committed; elsewhere perhaps nothing. Null when it cannot.
std::uint8_t* layOutWatchedCall() {
  auto* pages = reinterpret_cast<std::uint8_t*>(kRegionPages);
  MEMORY_BASIC_INFORMATION region;
  if (VirtualQuery(pages, &region, sizeof region) == 0) return nullptr;
  if (region.State != MEM_COMMIT) {
    DWORD type = region.State == MEM_FREE ? MEM_RESERVE | MEM_COMMIT : MEM_COMMIT;
    if (VirtualAlloc(pages, kRegionPagesSize, type, PAGE_READWRITE) == nullptr) return nullptr;
  }
  DWORD old;
  if (!VirtualProtect(pages, kRegionPagesSize, PAGE_READWRITE, &old)) return nullptr;
  HostAddress at = game::kScanRegion + 0x200;
  std::uint32_t displacement = game::kWatchedRoutine - (at + 5);
  pages[at - kRegionPages] = 0xE8;
  std::memcpy(pages + (at - kRegionPages) + 1, &displacement, 4);
  return pages;
}

// Ordinary work after the load: memory, a file, and time passing.
bool runOn() {
  std::string text(100000, 'x');
  char path[MAX_PATH], folder[MAX_PATH];
  if (GetTempPathA(MAX_PATH, folder) == 0 || GetTempFileNameA(folder, "wd", 0, path) == 0) {
    return false;
  }
  std::FILE* file = std::fopen(path, "wb");
  bool written = file != nullptr && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (file != nullptr) written = std::fclose(file) == 0 && written;
  DeleteFileA(path);
  for (int i = 0; i < 20; ++i) Sleep(5);
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  Checks check;
  bool watchedCall = argc > 1 && std::strcmp(argv[1], "--watched-call-outside-image") == 0;
  Image image = ownImage();
  auto imageBegin = reinterpret_cast<HostAddress>(image.begin);
  bool regionOutside = game::kScanRegion + game::kScanRegionSize <= imageBegin ||
                       game::kScanRegion >= imageBegin + image.size;
  check(regionOutside, "the game's scan region lies outside this program's image");

  std::uint8_t* region = watchedCall ? layOutWatchedCall() : nullptr;
  if (watchedCall && region == nullptr) {
    std::fprintf(stderr, "cannot write at the game's scan region: %lu\n", GetLastError());
    return 1;
  }
  std::vector<std::uint8_t> regionBefore =
      region != nullptr ? bytesOf(region, kRegionPagesSize) : std::vector<std::uint8_t>{};
  std::vector<std::uint8_t> imageBefore = bytesOf(image.begin, image.size);
  std::vector<DWORD> threadsBefore = threadIds();
  std::vector<HMODULE> modulesBefore = modules();

  char program[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, program, MAX_PATH);
  std::string plugin(program, length);
  plugin = plugin.substr(0, plugin.rfind('\\') + 1) + "wardrift.asi";
  HMODULE loaded = LoadLibraryA(plugin.c_str());
  if (loaded == nullptr) {
    std::fprintf(stderr, "LoadLibrary failed: %lu\n", GetLastError());
    return 1;
  }

  check(bytesOf(image.begin, image.size) == imageBefore, "the program's image is unchanged");
  if (region != nullptr) {
    check(bytesOf(region, kRegionPagesSize) == regionBefore,
          "the call at the scan region outside the image is unchanged");
  }
  check(threadIds() == threadsBefore, "no thread started by the load");
  std::vector<HMODULE> expected = modulesBefore;
  expected.push_back(loaded);
  std::sort(expected.begin(), expected.end());
  check(modules() == expected, "no module but the plug-in brought in");

  check(runOn(), "the program runs on: memory, a file, time");
  check(threadIds() == threadsBefore, "no thread started while it runs on");
  check(bytesOf(image.begin, image.size) == imageBefore, "the image is still unchanged");

  // Nothing of the plug-in stays behind: it did not pin itself, so its
  // loader can let it go, and it left no claim on the process.
  check(FreeLibrary(loaded) != 0 && GetModuleHandleA("wardrift.asi") == nullptr,
        "FreeLibrary unloads the plug-in");
  check(modules() == modulesBefore, "the modules are as before the load");
  std::printf("%s at %p: %d failed checks\n", watchedCall ? "with a watched call" : "plain",
              static_cast<const void*>(image.begin), check.failed);
  return check.failed == 0 ? 0 : 1;
}
