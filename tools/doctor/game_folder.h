// The game's folder as the plug-in and its loader see it: where the plug-in
// can stand, the loaders beside the game, and the shop file the plug-in opens.
#pragma once

#include <string>
#include <vector>

#include "tools/doctor/findings.h"

namespace wardrift::doctor {

// `path` made full (absolute, without . and ..), UTF-8.
std::string fullPathOf(const std::string& path);

// Every copy of the plug-in beside the game and in its plug-in folders,
// whatever the case of their names.
std::vector<std::string> pluginCopyPaths(const std::string& executable);

// Every file beside the game under a name that plug-in loaders take.
std::vector<std::string> loaderPaths(const std::string& executable);

// Every file or folder in `folder` named `name`, ignoring ASCII case; sorted.
std::vector<std::string> entriesNamed(const std::string& folder, const std::string& name);

struct ShopFilePlace {
  std::string path;  // where the plug-in looks, UTF-8, for the reports
  ShopPathProblem problem;
  std::size_t folderLength;  // in UTF-16 characters, with the final backslash
  std::string openName;      // the name the plug-in's reader opens, without a problem
};

// The shop file of the game at `executable` (a full path), by the plug-in's
// rules: from the game's wide path, at most 259 UTF-16 characters.
ShopFilePlace shopFilePlace(const std::string& executable);

}  // namespace wardrift::doctor
