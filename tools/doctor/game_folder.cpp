#include "tools/doctor/game_folder.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string_view>

#include "catalogue/catalogue_path.h"
#include "catalogue/tokens.h"
#include "tools/common/folder_entries.h"
#include "tools/common/utf8_file.h"
#include "tools/common/windows_path.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace wardrift::doctor {
namespace {

// The system libraries that plug-in loaders stand in for: a loader is one of
// these names beside the game, which Windows loads before the system's copy.
constexpr std::array<std::string_view, 20> kLoaderNames = {
    "dinput8.dll",   "dinput.dll",    "d3d8.dll",      "d3d9.dll",        "d3d10.dll",
    "d3d11.dll",     "dxgi.dll",      "ddraw.dll",     "dsound.dll",      "winmm.dll",
    "version.dll",   "winhttp.dll",   "wininet.dll",   "msacm32.dll",     "msvfw32.dll",
    "xinput1_1.dll", "xinput1_2.dll", "xinput1_3.dll", "xinput9_1_0.dll", "xinput1_4.dll"};

// Where loaders take plug-ins from besides the game's folder.
constexpr std::array<std::string_view, 2> kPluginSubfolders = {"scripts", "plugins"};
// Loaders load every file of this extension; the plug-in's own name begins so.
constexpr std::string_view kPluginExtension = ".asi";
constexpr std::string_view kPluginName = "wardrift";

std::string joined(const std::string& folder, std::string_view name) {
  return utf8FromPath(pathFromUtf8(folder) / pathFromUtf8(std::string(name)));
}

// The game's full path as Windows gives it to the plug-in. Elsewhere that is
// the path as wine shows a file of this system: on drive Z:, with backslashes.
std::string windowsPathOf(const std::string& executable) {
#ifdef _WIN32
  return executable;
#else
  std::string path = "Z:" + executable;
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
#endif
}

std::vector<std::string> entriesWhere(const std::string& folder,
                                      const std::function<bool(const std::string&)>& matches) {
  std::vector<std::string> found;
  for (const FolderEntry& entry : folderEntries(folder)) {
    if (matches(entry.name)) found.push_back(joined(folder, entry.name));
  }
  std::sort(found.begin(), found.end());
  return found;
}

bool namedAsThePlugin(const std::string& path) {
  std::string name = utf8FromPath(pathFromUtf8(path).filename());
  return name.size() >= kPluginName.size() &&
         equalsIgnoringAsciiCase(name.substr(0, kPluginName.size()).c_str(), kPluginName.data());
}

}  // namespace

std::string folderOf(const std::string& executable) {
  return utf8FromPath(pathFromUtf8(executable).parent_path());
}

#ifdef _WIN32
// The path as Windows gives the game its own: without a prefix, made full by
// the system, which knows each drive's current folder (C:game.exe,
// \Games\game.exe). std::filesystem::absolute takes \\?\C:\x for a
// relative path and makes it C:\?\C:\x.
std::string fullPathOf(const std::string& path) {
  std::string plain = plainWindowsPath(path);
  std::wstring wide = pathFromUtf8(plain).native();
  std::wstring full(GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr), L'\0');
  DWORD length =
      GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (length == 0 || length >= full.size()) return plain;
  full.resize(length);
  return utf8FromPath(full);
}
#else
std::string fullPathOf(const std::string& path) {
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(pathFromUtf8(path), error);
  return utf8FromPath((error ? pathFromUtf8(path) : full).lexically_normal());
}
#endif

std::vector<std::string> pluginFolders(const std::string& executable) {
  std::string game = folderOf(executable);
  std::vector<std::string> folders{game};
  for (std::string_view folder : kPluginSubfolders) {
    for (std::string& place : entriesNamed(game, std::string(folder))) {
      folders.push_back(std::move(place));
    }
  }
  return folders;
}

std::vector<std::string> entriesNamed(const std::string& folder, const std::string& name) {
  return entriesWhere(folder, [&](const std::string& entry) {
    return equalsIgnoringAsciiCase(entry.c_str(), name.c_str());
  });
}

bool hasPluginExtension(const std::string& path) {
  std::string extension = utf8FromPath(pathFromUtf8(path).extension());
  return equalsIgnoringAsciiCase(extension.c_str(), kPluginExtension.data());
}

std::vector<PluginCandidate> pluginCandidates(const std::string& executable) {
  std::vector<PluginCandidate> candidates;
  for (const std::string& folder : pluginFolders(executable)) {
    for (std::string& path : entriesWhere(folder, [](const std::string& name) {
           return hasPluginExtension(name) || namedAsThePlugin(name);
         })) {
      bool named = namedAsThePlugin(path);
      candidates.push_back({std::move(path), named});
    }
  }
  return candidates;
}

std::vector<std::string> loaderPaths(const std::string& folder) {
  std::vector<std::string> loaders;
  for (std::string_view name : kLoaderNames) {
    for (std::string& loader : entriesNamed(folder, std::string(name))) {
      loaders.push_back(std::move(loader));
    }
  }
  return loaders;
}

bool isLoaderName(std::string_view name) {
  return std::any_of(kLoaderNames.begin(), kLoaderNames.end(), [&](std::string_view loader) {
    return equalsIgnoringAsciiCase(std::string(name).c_str(), std::string(loader).c_str());
  });
}

std::vector<MisnamedFile> misnamedLoaderPaths(const std::string& folder) {
  std::vector<MisnamedFile> found;
  for (const FolderEntry& entry : folderEntries(folder)) {
    std::optional<MeantName> meant = meantName(entry.name);
    if (!entry.isFolder && meant && isLoaderName(meant->name)) {
      found.push_back({joined(folder, entry.name), std::move(*meant)});
    }
  }
  std::sort(found.begin(), found.end(),
            [](const MisnamedFile& a, const MisnamedFile& b) { return a.path < b.path; });
  return found;
}

ShopFilePlace shopFilePlace(const std::string& executable) {
  ShopFilePlace place{{}, false, 0, {}};
  std::string folder = folderOf(executable);
#ifdef _WIN32
  place.path = joined(folder, kCatalogueRelativePath);
#else
  // Windows, and wine for the game, find the file whatever the case of its
  // names; so does the doctor here.
  place.path = folder;
  for (const char* name : {"data", "shopping.dat"}) {
    std::vector<std::string> found = entriesNamed(place.path, name);
    place.path = found.empty() ? joined(place.path, name) : found.front();
  }
#endif
  // The plug-in builds the path from the game's wide path, every character
  // of any folder name kept, and opens nothing past 259 UTF-16 characters.
  std::u16string wide = pathFromUtf8(windowsPathOf(executable)).u16string();
  place.folderLength = wide.rfind(u'\\') + 1;  // a full path holds one
  CataloguePath<char16_t> opened;
  if (!catalogueFilePath(std::u16string_view(wide), opened)) {
    place.tooLong = true;
  } else {
#ifdef _WIN32
    place.openName = utf8FromPath(std::filesystem::path(opened.data()));  // the very name
#else
    place.openName = place.path;
#endif
  }
  return place;
}

}  // namespace wardrift::doctor
