// A HostGame in ordinary memory for tests: a player, an item table, a patch
// of host code and a record, in order, of every host routine called. A test
// that changes one routine overrides that one.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/host_addresses.h"
#include "host/host_game.h"
#include "support/path_text.h"

namespace wardrift {

struct HostCall {
  enum class Routine { kFindPlayer, kHashKey, kSetClothingSlot, kRebuildPlayer };
  Routine routine;
  std::string text;                   // HashKey's argument
  std::array<std::uint32_t, 4> args;  // stack arguments in order; ECX first for SetClothingSlot

  bool operator==(const HostCall&) const = default;
};

std::string describe(const HostCall& call);

class SubstituteHost : public HostGame {
 public:
  static constexpr HostAddress kPlayer = 0x00C01000;
  static constexpr HostAddress kPlayerData = 0x00C02000;
  static constexpr HostAddress kClothingDesc = 0x00C03000;

  // The substitute's key function (32-bit FNV-1a), never 0 for a name.
  static Key keyOf(std::string_view text);

  static HostCall findPlayerCall() { return {HostCall::Routine::kFindPlayer, {}, {0xFFFFFFFF}}; }
  static HostCall hashKeyCall(std::string_view text) {
    return {HostCall::Routine::kHashKey, std::string(text), {}};
  }
  static HostCall setClothingSlotCall(Key item, Key part, std::uint32_t slot) {
    return {HostCall::Routine::kSetClothingSlot, {}, {kClothingDesc, item, part, slot}};
  }
  static HostCall rebuildPlayerCall() {
    return {HostCall::Routine::kRebuildPlayer, {}, {kPlayer, 0}};
  }

  // Appends an item to the table and raises itemCount to cover it.
  void addItem(std::string_view name, std::uint8_t flag);

  // Writes bytes into the substitute's code memory.
  void putCode(HostAddress address, const std::vector<std::uint8_t>& bytes);

  HostAddress findPlayer(std::int32_t which) override;
  std::uint16_t kindIndex(HostAddress player) override;
  HostAddress playerData(HostAddress player) override;
  HostAddress clothingDesc(HostAddress playerData) override;
  Key hashKey(const char* text) override;
  void setClothingSlot(HostAddress clothingDesc, Key itemKey, Key partKey,
                       std::uint32_t slot) override;
  void rebuildPlayer(HostAddress player, std::uint32_t zero) override;
  std::optional<ItemTableView> itemTable() override {
    return ItemTableView{itemCount, itemKeys.data(), itemFlags.data()};
  }
  bool readCode(HostAddress address, std::uint8_t* out, std::size_t size) override;
  std::size_t executablePath(std::span<PathChar> out) override {
    return giveExecutablePath(exePath, out);
  }

  // The player's state as the host would report it.
  bool playerPresent = true;
  std::uint16_t playerKindIndex = 0;
  HostAddress playerDataPointer = kPlayerData;
  HostAddress clothingDescPointer = kClothingDesc;

  std::uint32_t itemCount = 0;
  std::array<Key, host::kItemTableSize> itemKeys{};
  std::array<std::uint8_t, host::kItemTableSize> itemFlags{};

  PathString exePath;
  std::map<HostAddress, std::uint8_t> code;  // bytes not present read as 0
  bool codeIsTheGames = true;  // false: readCode still copies the bytes but says they are not
  int fieldReadsOfNull = 0;    // kindIndex or playerData of player 0
  int playerDataReads = 0;
  std::vector<HostCall> calls;

 private:
  std::uint32_t itemsAdded_ = 0;
};

}  // namespace wardrift
