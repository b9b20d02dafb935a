// Test helpers: catalogues written as names, and shop files on disk where the
// reader looks for them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>

#include "catalogue/clothes_catalogue.h"
#include "host/substitute_host.h"

namespace wardrift::testing_support {

struct NamedPick {
  std::uint32_t slot;
  std::string_view item;
  std::string_view part;
};

inline ClothesCatalogue catalogueOf(std::initializer_list<NamedPick> picks) {
  ClothesCatalogue catalogue;
  for (const NamedPick& p : picks) {
    catalogue.at(p.slot).push_back({SubstituteHost::keyOf(p.item), SubstituteHost::keyOf(p.part)});
  }
  return catalogue;
}

// A fresh folder standing for the host executable's folder. The reader opens
// "<folder>\data\shopping.dat"; on Linux that whole text is one file name.
class GameFolder {
 public:
  GameFolder() {
    std::random_device device;
    folder_ =
        (std::filesystem::temp_directory_path() / ("wardrift-test-" + std::to_string(device())))
            .string();
#ifdef _WIN32
    std::filesystem::create_directories(folder_ + "\\data");
#endif
  }
  ~GameFolder() {
    std::error_code ignored;
    std::filesystem::remove(shopFilePath(), ignored);
#ifdef _WIN32
    std::filesystem::remove_all(folder_, ignored);
#endif
  }
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  std::string executablePath() const {
    return folder_ + "\\game.exe";
  }
  std::string shopFilePath() const {
    return folder_ + "\\data\\shopping.dat";
  }

  void writeShopFile(std::string_view bytes) const {
    std::ofstream out(shopFilePath(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::string folder_;
};

}  // namespace wardrift::testing_support
