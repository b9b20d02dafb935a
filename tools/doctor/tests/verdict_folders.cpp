// The game folders of each verdict the doctor gives.
#include "verdict_folders.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "host/host_addresses.h"
#include "pe_writer.h"
#include "tools/common/utf8_file.h"

namespace wardrift::doctor::testing_support {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view kClothes =
    "section prices\nsection Clothes\nshirt, x, shirt, 0\ntrousers, x, trousers, 2\n";
// The Clothes section is there but has no lines, so no slot gets an item and only the default
// outfit is left.
constexpr std::string_view kNoClothes = "section prices\nsection Clothes\n";

Bytes gameWithTheWatchedCall() {
  HostExecutable exe;
  exe.putCall(host::kScanRegion + 0x800, host::kWatchedRoutine);
  return exe.bytes();
}

Bytes launcherLike() {
  PeBlueprint blueprint;
  blueprint.sections = {{".text", 0x1000, 0, Bytes(0x3000, 0xCC)}};
  return writePe(blueprint);
}

// The verdict is also the folder's name. It must view a string literal, since writeVerdictFolders
// returns these views after its array is gone.
struct Folder {
  std::string_view verdict;
  Bytes executable;
  std::string_view shopFile;
  bool plugin;
};

void write(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing before the check makes bytes still in the buffer count too; a file that did not open
  // also fails here.
  if (!file.flush()) throw std::runtime_error("cannot write " + utf8FromPath(path));
}

void write(const std::filesystem::path& path, const Bytes& bytes) {
  write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

std::vector<std::string_view> writeVerdictFolders(const std::filesystem::path& out) {
  // will-not-work differs from ready just in its executable, which lacks the call to the watched
  // routine.
  const Folder folders[] = {
      {"ready", gameWithTheWatchedCall(), kClothes, true},
      {"not-installed", gameWithTheWatchedCall(), kClothes, false},
      {"defaults-only", gameWithTheWatchedCall(), kNoClothes, true},
      {"will-not-work", HostExecutable().bytes(), kClothes, true},
      {"not-the-game", launcherLike(), kClothes, true},
  };
  std::vector<std::string_view> written;
  for (const Folder& folder : folders) {
    std::filesystem::path game = out / folder.verdict;
    // Clears what an earlier run left: a stale wardrift.asi would otherwise turn not-installed
    // into ready. A folder that does not exist yet is no error.
    std::filesystem::remove_all(game);
    write(game / "game.exe", folder.executable);
    write(game / "data" / "shopping.dat", folder.shopFile);
    // Every folder gets the loader, so not-installed comes from the missing plug-in alone.
    write(game / "dinput8.dll", libraryFile("2.3.4", "Loader makers"));
    if (folder.plugin) write(game / "wardrift.asi", libraryFile());
    written.push_back(folder.verdict);
  }
  return written;
}

}  // namespace wardrift::doctor::testing_support
