// The files the doctor looks for beside the game's executable, named the way
// this platform names them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wardrift::doctor {

// The shop file's name relative to the game's folder, as a player sees it.
std::string_view shopFileName();

// The shop file the plug-in would open for the game at `executable`; none
// when the plug-in cannot open it because the path is too long.
std::optional<std::string> shopFilePath(const std::string& executable);

// Where the plug-in can stand: beside the game, and in its scripts and
// plugins folders.
std::vector<std::string> pluginPaths(const std::string& executable);

}  // namespace wardrift::doctor
