// Test program: writes a copy of the game (the executable in miniature, the
// plug-in, a loader and, unless asked not to, the shop file) into FOLDER.
//   write_game FOLDER ready|no-shop-file
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "host/host_addresses.h"
#include "pe_writer.h"

namespace {

using namespace wardrift::doctor::testing_support;

template <typename Bytes>
void write(const std::filesystem::path& file, const Bytes& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  std::string_view kind = argc == 3 ? argv[2] : "";
  if (kind != "ready" && kind != "no-shop-file") {
    std::fputs("usage: write_game FOLDER ready|no-shop-file\n", stderr);
    return 2;
  }
  std::filesystem::path folder = argv[1];
  HostExecutable game;
  game.putCall(wardrift::host::kScanRegion + 0x800, wardrift::host::kWatchedRoutine);
  write(folder / "game.exe", game.bytes());
  write(folder / "wardrift.asi", wardriftLibrary());
  write(folder / "dinput8.dll", libraryFile("2.3.4", "Loader makers"));
  if (kind == "ready") {
    write(folder / "data" / "shopping.dat",
          std::string_view(
              "section prices\nsection Clothes\ntorso_a, x, torso_a, 0\ntorso_b, x, torso_b, 0\n"));
  }
  return 0;
}
