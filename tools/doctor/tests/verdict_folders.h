// Test helper: a game folder for each verdict the doctor gives, with the
// game's program as game.exe in each.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace wardrift::doctor::testing_support {

// Writes OUT/ready, OUT/not-installed, OUT/defaults-only, OUT/will-not-work
// and OUT/not-the-game: the names of the folders written.
std::vector<std::string_view> writeVerdictFolders(const std::filesystem::path& out);

}  // namespace wardrift::doctor::testing_support
