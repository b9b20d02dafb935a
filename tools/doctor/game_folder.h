// The game's folder as the plug-in and its loader see it: where the plug-in
// can stand, the loaders beside the game, and the shop file the plug-in opens.
#pragma once

#include <string>
#include <vector>

#include "tools/doctor/download_names.h"

namespace wardrift::doctor {

// `path` made full (absolute, without . and ..), UTF-8; on Windows in the
// form the game sees its own path (plainWindowsPath).
std::string fullPathOf(const std::string& path);

// The folder of the game's executable.
std::string folderOf(const std::string& executable);

// The folders a loader takes plug-ins from: the game's, and its scripts and
// plugins folders (whatever the case of their names).
std::vector<std::string> pluginFolders(const std::string& executable);

struct PluginCandidate {
  std::string path;
  bool namedAsThePlugin;  // its name begins as the plug-in's ("wardrift", any case)
};

// Every file in those folders that could be a copy of the plug-in: each one a
// loader loads (.asi, any case) and each one named as the plug-in.
std::vector<PluginCandidate> pluginCandidates(const std::string& executable);

// Whether a loader loads a file of this name: its extension is .asi.
bool hasPluginExtension(const std::string& path);

// Every file in `folder` under a name that plug-in loaders take.
std::vector<std::string> loaderPaths(const std::string& folder);

struct MisnamedFile {
  std::string path;
  MeantName meant;  // a loader's name
};

// Every file in `folder` under a name that a download or File Explorer made
// of a loader's name ("dinput8 (1).dll", "dinput8.dll.txt").
std::vector<MisnamedFile> misnamedLoaderPaths(const std::string& folder);

// Every file or folder in `folder` named `name`, ignoring ASCII case; sorted.
std::vector<std::string> entriesNamed(const std::string& folder, const std::string& name);

struct ShopFilePlace {
  std::string path;          // where the plug-in looks, UTF-8, for the reports
  bool tooLong;              // more characters than the plug-in takes: it opens nothing
  std::size_t folderLength;  // in UTF-16 characters, with the final backslash
  std::string openName;      // the name the plug-in's reader opens, unless too long
};

// The shop file of the game at `executable` (a full path), by the plug-in's
// rules: from the game's wide path, at most 259 UTF-16 characters.
ShopFilePlace shopFilePlace(const std::string& executable);

}  // namespace wardrift::doctor
