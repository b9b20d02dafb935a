#include "tools/doctor/game_search.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "catalogue/tokens.h"
#include "tools/common/folder_entries.h"
#include "tools/common/offline_host.h"
#include "tools/common/utf8_file.h"
#include "tools/doctor/examine_image.h"
#include "tools/doctor/game_folder.h"
#include "tools/doctor/game_image.h"

namespace wardrift::doctor {
namespace {

bool hasKnownBuild(const PeImage& image) {
  OfflineHost host;
  host.useCodeImage(image.bytes, image.base);
  return identifyBuild(buildSignature(host)) != HostBuild::kUnknown;
}

struct Candidates {
  std::vector<FoundGame> games;        // of a known build, kept as read
  std::vector<std::string> otherExes;  // names only
};

// The executables in `folder` but `skipped` (the doctor's own, when it looks
// beside itself).
void collect(const std::string& folder, Candidates& candidates, const std::string& skipped = {}) {
  std::vector<std::string> exes;
  for (const FolderEntry& entry : folderEntries(folder)) {
    std::filesystem::path path = pathFromUtf8(folder) / pathFromUtf8(entry.name);
    std::string extension = utf8FromPath(path.extension());
    if (equalsIgnoringAsciiCase(extension.c_str(), ".exe") && !entry.isFolder &&
        utf8FromPath(path) != skipped) {
      exes.push_back(utf8FromPath(path));
    }
  }
  std::sort(exes.begin(), exes.end());
  for (const std::string& exe : exes) {
    GameImageRead read = readGameImage(exe);
    if (read.image && hasKnownBuild(*read.image)) {
      candidates.games.push_back({exe, std::move(*read.image), {}});
    } else {
      candidates.otherExes.push_back(utf8FromPath(pathFromUtf8(exe).filename()));
    }
  }
}

std::string listed(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text;
}

GameSearch searched(Candidates candidates, const std::string& where) {
  if (candidates.games.size() == 1) return {std::move(candidates.games.front()), {}};
  if (candidates.games.empty()) {
    return {std::nullopt, "no executable of a game build that Wardrift knows " + where +
                              (candidates.otherExes.empty()
                                   ? ""
                                   : " (other programs: " + listed(candidates.otherExes) + ")") +
                              "; drag the game's executable onto wardrift-doctor"};
  }
  std::vector<std::string> games;
  for (const FoundGame& game : candidates.games) games.push_back(game.executable);
  return {std::nullopt, "several executables of the game " + where + ": " + listed(games) +
                            "; give the doctor the one you play"};
}

}  // namespace

GameSearch findGame(const std::optional<std::string>& game, const std::string& program) {
  Candidates candidates;
  if (!game) {
    std::string self = fullPathOf(program);
    std::filesystem::path own = pathFromUtf8(self).parent_path();
    // Places to guess at: one that cannot be listed holds no game.
    auto guess = [&](const std::filesystem::path& folder, const std::string& skipped) {
      try {
        collect(utf8FromPath(folder), candidates, skipped);
      } catch (const std::runtime_error&) {
      }
    };
    // The doctor's .exe is never the game: the one running, or beside the
    // console program wardrift-doctor.com, its windowed twin.
    guess(own, utf8FromPath(pathFromUtf8(self).replace_extension(".exe")));
    if (own.has_relative_path()) guess(own.parent_path(), {});
    return searched(std::move(candidates), "beside wardrift-doctor or in the folder above");
  }
  std::string full = fullPathOf(*game);
  std::error_code error;
  std::filesystem::file_status status = std::filesystem::status(openablePath(full), error);
  if (status.type() == std::filesystem::file_type::not_found) {
    return {std::nullopt, "no such file or folder: " + *game};
  }
  if (status.type() != std::filesystem::file_type::directory) {
    GameImageRead read = readGameImage(full);
    if (!read.image) return {std::nullopt, read.error};
    return {FoundGame{full, std::move(*read.image), std::move(read.otherProgram)}, {}};
  }
  collect(full, candidates);
  return searched(std::move(candidates), "in " + full);
}

}  // namespace wardrift::doctor
