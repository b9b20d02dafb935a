#include "tools/doctor/game_search.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "catalogue/tokens.h"
#include "tools/common/codes.h"
#include "tools/common/folder_entries.h"
#include "tools/common/offline_host.h"
#include "tools/common/utf8_file.h"
#include "tools/doctor/doctor_error.h"
#include "tools/doctor/download_names.h"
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
// beside itself). One that cannot be read is one of the other programs.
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
    try {
      GameImage read = readGameImage(exe);
      if (hasKnownBuild(read.image)) {
        candidates.games.push_back({exe, std::move(read.image), {}, std::nullopt});
        continue;
      }
    } catch (const DoctorError&) {
    }
    candidates.otherExes.push_back(utf8FromPath(pathFromUtf8(exe).filename()));
  }
}

std::string listed(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text;
}

// The one game among the candidates of `folder`, or beside the doctor when
// there is none.
FoundGame searched(Candidates candidates, const std::optional<std::string>& folder) {
  if (candidates.games.size() == 1) return std::move(candidates.games.front());
  if (candidates.games.empty()) {
    std::vector<std::pair<std::string_view, std::string>> details;
    if (!candidates.otherExes.empty()) {
      details.push_back({"other_programs", listed(candidates.otherExes)});
    }
    throw doctorError(
        code::kNoGameFound,
        folder ? Message{"no-game-in", {{"folder", *folder}}} : Message{"no-game-beside", {}},
        folder.value_or(""), std::move(details));
  }
  std::vector<std::string> games;
  for (const FoundGame& game : candidates.games) games.push_back(game.executable);
  throw doctorError(
      code::kSeveralGames,
      folder ? Message{"several-games-in", {{"folder", *folder}, {"games", listed(games)}}}
             : Message{"several-games-beside", {{"games", listed(games)}}},
      folder.value_or(""));
}

// Folders of a game that hold no game themselves: their game is above.
constexpr std::array<std::string_view, 3> kFoldersInAGame = {"data", "scripts", "plugins"};

std::string nameOf(const std::string& path) {
  return utf8FromPath(pathFromUtf8(path).filename());
}

bool isAFolderInAGame(const std::string& folder) {
  std::string name = nameOf(folder);
  return std::any_of(kFoldersInAGame.begin(), kFoldersInAGame.end(), [&](std::string_view known) {
    return equalsIgnoringAsciiCase(name.c_str(), std::string(known).c_str());
  });
}

// The games in `folder` but `skipped`, and for a data, scripts or plugins
// folder without one those of the folder above; where they were looked for.
std::string collectInAGame(const std::string& folder, Candidates& candidates,
                           const std::string& skipped = {}) {
  collect(folder, candidates, skipped);
  if (!candidates.games.empty() || !isAFolderInAGame(folder)) return folder;
  std::string above = folderOf(folder);
  collect(above, candidates);
  return above;
}

// The game that the file at `path`, which is not the game's program, stands
// beside; none when its folders hold none.
std::optional<FoundGame> gameBeside(const std::string& path, bool shopFile) {
  Candidates candidates;
  std::string folder = folderOf(path);
  try {
    folder = collectInAGame(folder, candidates, path);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
  if (candidates.games.empty()) return std::nullopt;
  FoundGame game = searched(std::move(candidates), folder);
  game.dropped = Dropped{path, shopFile};
  return game;
}

// The shop file by its name, or by one that a download or a copy made of it.
bool isShopFile(const std::string& path) {
  std::string name = nameOf(path);
  std::optional<MeantName> meant = meantName(name);
  return equalsIgnoringAsciiCase((meant ? meant->name : name).c_str(), "shopping.dat");
}

// A file given: the game itself, or the game beside it.
FoundGame gameOfFile(const std::string& path) {
  if (isShopFile(path)) {
    if (std::optional<FoundGame> game = gameBeside(path, true)) return std::move(*game);
    throw doctorError(code::kShopFileGiven, {"shop-file-given", {{"path", path}}}, path);
  }
  GameImage read;
  try {
    read = readGameImage(path);
  } catch (const DoctorError&) {
    if (std::optional<FoundGame> game = gameBeside(path, false)) return std::move(*game);
    throw;
  }
  if (!hasKnownBuild(read.image)) {
    if (std::optional<FoundGame> game = gameBeside(path, false)) return std::move(*game);
  }
  return {path, std::move(read.image), std::move(read.otherProgram), std::nullopt};
}

}  // namespace

FoundGame findGame(const std::optional<std::string>& given, const std::string& program) {
  Candidates candidates;
  if (!given) {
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
    return searched(std::move(candidates), std::nullopt);
  }
  std::string full = fullPathOf(*given);
  std::error_code error;
  std::filesystem::file_status status = std::filesystem::status(openablePath(full), error);
  if (status.type() == std::filesystem::file_type::not_found) {
    throw doctorError(code::kNoSuchFile, {"no-such-file", {{"path", *given}}}, *given);
  }
  if (status.type() != std::filesystem::file_type::directory) return gameOfFile(full);
  std::string searchedIn;
  try {
    searchedIn = collectInAGame(full, candidates);
  } catch (const std::runtime_error& e) {
    throw doctorError(code::kFolderUnlistable, {"folder-unlistable", {{"folder", full}}}, full,
                      {{"reason", e.what()}});
  }
  return searched(std::move(candidates), searchedIn);
}

}  // namespace wardrift::doctor
