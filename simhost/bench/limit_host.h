// The host as the limit of a re-dress's work meets it in the simulated host:
// HashKey at the host's address, the item table where the host holds it, and
// dressing calls that do nothing (the plug-in's nine go to the simulated
// host's routines, which note them).
#pragma once

#include "host/host_game.h"
#include "simhost/bench/quiet_hash_key.h"
#include "simhost/game_map.h"
#include "simhost/placement.h"

namespace wardrift::sim {

class LimitHost final : public HostGame {
 public:
  Key hashKey(const char* text) override { return hashKeyAtHostAddress(text); }
  std::optional<ItemTableView> itemTable() override {
    return ItemTableView{*reinterpret_cast<const std::uint32_t*>(placed(game::kItemCount)),
                         reinterpret_cast<const Key*>(placed(game::kItemKeys)),
                         reinterpret_cast<const std::uint8_t*>(placed(game::kItemFlags))};
  }
  HostAddress findPlayer(std::int32_t) override { return 1; }
  std::uint16_t kindIndex(HostAddress) override { return 0; }
  HostAddress playerData(HostAddress) override { return 1; }
  HostAddress clothingDesc(HostAddress) override { return 1; }
  void setClothingSlot(HostAddress, Key, Key, std::uint32_t) override {}
  void rebuildPlayer(HostAddress, std::uint32_t) override {}
  bool readCode(HostAddress, std::uint8_t*, std::size_t) override { return false; }
  std::size_t executablePath(std::span<PathChar>) override { return 0; }
};

}  // namespace wardrift::sim
