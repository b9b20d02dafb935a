// A HostGame that allocates nothing and keeps no call log: the host side of
// tests that count our own allocations and of the benchmarks. Names get the
// substitute host's keys; the item table is plain memory.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/host_addresses.h"
#include "host/host_game.h"
#include "support/path_text.h"
#include "support/substitute_host.h"

namespace wardrift {

class QuietHost final : public HostGame {
 public:
  // Appends a flagged or unflagged item and raises itemCount to cover it.
  void addItem(const char* name, std::uint8_t flag) {
    itemKeys.at(itemCount) = SubstituteHost::keyOf(name);
    itemFlags.at(itemCount) = flag;
    ++itemCount;
  }

  HostAddress findPlayer(std::int32_t) override { return SubstituteHost::kPlayer; }
  std::uint16_t kindIndex(HostAddress) override { return 0; }
  HostAddress playerData(HostAddress) override { return SubstituteHost::kPlayerData; }
  HostAddress clothingDesc(HostAddress) override { return SubstituteHost::kClothingDesc; }
  Key hashKey(const char* text) override { return SubstituteHost::keyOf(text); }
  void setClothingSlot(HostAddress, Key, Key, std::uint32_t) override { ++slotsSet; }
  void rebuildPlayer(HostAddress, std::uint32_t) override { ++rebuilds; }
  std::optional<ItemTableView> itemTable() override {
    return ItemTableView{itemCount, itemKeys.data(), itemFlags.data()};
  }
  bool readCode(HostAddress, std::uint8_t* out, std::size_t size) override {
    for (std::size_t i = 0; i < size; ++i) out[i] = 0;
    return true;
  }
  std::size_t executablePath(std::span<PathChar> out) override {
    return giveExecutablePath(exePath, out);
  }

  std::uint32_t itemCount = 0;
  std::array<Key, host::kItemTableSize> itemKeys{};
  std::array<std::uint8_t, host::kItemTableSize> itemFlags{};
  PathString exePath;
  int slotsSet = 0;
  int rebuilds = 0;
};

}  // namespace wardrift
