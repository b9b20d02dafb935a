// A HostGame for the offline tools: no game runs, so names get keys of their
// own, the item table comes from a file (or every item counts as flagged) and
// host code, when there is any, comes from an executable's image on disk.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/host_game.h"

namespace wardrift {

class OfflineHost final : public HostGame {
 public:
  // A key of its own for every distinct text (never 0), so that every key
  // maps back to the name exactly as it was written.
  Key hashKey(const char* text) override;
  const std::string& nameOf(Key key) const;

  // Replaces "every item counts as flagged" by a table: one key and one flag
  // per position, with itemCount as given.
  void useItemTable(std::vector<std::pair<std::string, std::uint8_t>> items,
                    std::uint32_t itemCount);

  // Host code read from an image laid out from host address `base`; a read
  // that reaches outside it reads nothing.
  void useCodeImage(std::vector<std::uint8_t> image, HostAddress base);

  ItemLookup lookupItem(Key key) override;
  bool readCode(HostAddress address, std::uint8_t* out, std::size_t size) override;

  // No player exists offline.
  HostAddress findPlayer(std::int32_t) override { return 0; }
  std::uint16_t kindIndex(HostAddress) override { return 0; }
  HostAddress playerData(HostAddress) override { return 0; }
  HostAddress clothingDesc(HostAddress) override { return 0; }
  void setClothingSlot(HostAddress, Key, Key, std::uint32_t) override {}
  void rebuildPlayer(HostAddress, std::uint32_t) override {}
  std::size_t executablePath(std::span<PathChar>) override { return 0; }

 private:
  std::unordered_map<std::string, Key> keys_;
  std::vector<std::string> names_;  // names_[key - 1]
  bool haveItemTable_ = false;
  std::uint32_t itemCount_ = 0;
  std::vector<Key> itemKeys_;
  std::vector<std::uint8_t> itemFlags_;
  std::vector<std::uint8_t> image_;
  HostAddress imageBase_ = 0;
};

}  // namespace wardrift
