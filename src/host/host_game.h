// HostGame: the logic's only path to the host game. The plug-in binds it to
// the host's fixed addresses; tests and tools bind it to ordinary memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/host_types.h"

namespace wardrift {

// What the item table says of one key.
enum class ItemLookup {
  kNotListed,   // not among the first min(itemCount, 560) positions
  kNotFlagged,  // found, and the first position holding it has flag 0
  kFlagged,     // found, and the first position holding it has a nonzero flag
};

// The host's item table lookup: tries positions 0, 1, ... while below both
// `count` and 560; the first position whose key equals `key` decides.
ItemLookup findInItemTable(std::uint32_t count, const Key* keys, const std::uint8_t* flags,
                           Key key);

class HostGame {
 public:
  // FindPlayer(-1): the player object, or 0.
  virtual HostAddress findPlayer(std::int32_t which) = 0;
  // The player object's 16-bit kindIndex and its playerData pointer.
  virtual std::uint16_t kindIndex(HostAddress player) = 0;
  virtual HostAddress playerData(HostAddress player) = 0;
  // The clothingDesc pointer of a player data block.
  virtual HostAddress clothingDesc(HostAddress playerData) = 0;

  virtual Key hashKey(const char* text) = 0;
  virtual void setClothingSlot(HostAddress clothingDesc, Key itemKey, Key partKey,
                               std::uint32_t slot) = 0;
  virtual void rebuildPlayer(HostAddress player, std::uint32_t zero) = 0;

  // The item table's verdict on one key, read as the table stands now.
  virtual ItemLookup lookupItem(Key key) = 0;

  // Copies `size` bytes of host code starting at `address`, as they stand.
  virtual void readCode(HostAddress address, std::uint8_t* out, std::size_t size) = 0;

  // Full path of the host executable file; empty when the platform gives none.
  virtual std::string executablePath() = 0;

 protected:
  ~HostGame() = default;
};

}  // namespace wardrift
