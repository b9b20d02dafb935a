// What the doctor finds in the game's executable and beside it: the facts,
// which the checks then judge.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/host_game.h"
#include "kits/host_build.h"
#include "shuffle/shuffle_slots.h"
#include "tools/common/open_failure.h"
#include "tools/doctor/download_names.h"
#include "tools/doctor/library_file.h"

namespace wardrift::doctor {

struct ImageFindings {
  HostBuild build;
  std::uint32_t signature;  // the value at the build signature address
  std::optional<HostAddress> watchedCall;
  bool tickSiteIsCall;
  bool tickHookInstalls;     // what the plug-in's own tick event decides on this code
  std::string otherProgram;  // why the executable cannot be the game, when it is such a program
};

struct ShopFindings {
  std::string path;          // where the plug-in looks for the shop file
  bool pathTooLong = false;  // the path has more characters than the plug-in takes
  // UTF-16 characters of the game's folder path with its final backslash, as
  // Windows counts them.
  std::size_t folderLength = 0;
  bool found = false;                      // the shop file could be opened
  std::optional<OpenFailure> openFailure;  // why not, when the path is not too long
  bool byteOrderMark = false;              // it begins with a UTF-8 byte order mark
  bool utf16 = false;                      // it is UTF-16 text, with or without a byte order mark
  bool clothesSection = false;
  std::array<std::uint32_t, kShuffleSlots.size()> picks{};  // per row of kShuffleSlots
  std::uint32_t notTaken = 0;  // entry lines of the clothes section that add nothing
};

struct MisnamedLibrary {
  LibraryFile library;
  MeantName meant;
};

struct InstallFindings {
  std::vector<LibraryFile> pluginCopies;  // copies of Wardrift, whatever their names
  std::vector<LibraryFile> loaders;       // every file beside the game under a loader's name
  // Files under a loader's name in the scripts and plugins folders, where no
  // loader works.
  std::vector<LibraryFile> loadersElsewhere;
  // Loaders beside the game under a name a download or Explorer made.
  std::vector<MisnamedLibrary> misnamedLoaders;
  std::vector<std::string> filesRead;  // in the order read
};

// What the player gave, when it was not the game's program itself.
struct Dropped {
  std::string path;  // full
  bool shopFile;     // the shop file of the game found; otherwise a file beside the game
};

struct DoctorFindings {
  std::string executable;          // full path
  std::optional<Dropped> dropped;  // what stood for the game, when not its program
  ImageFindings image;
  ShopFindings shop;
  InstallFindings install;
  std::vector<std::string> filesRead;  // full paths, in the order read
};

}  // namespace wardrift::doctor
