// HostGame: the logic's only path to the host game. The plug-in binds it to
// the host's fixed addresses; tests and tools bind it to ordinary memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "host/host_types.h"

namespace wardrift {

// A character of a file path as the platform's file functions take it: wide
// on Windows, where the ANSI form loses every character outside its code
// page; bytes elsewhere.
#ifdef _WIN32
using PathChar = wchar_t;
#else
using PathChar = char;
#endif

// Room for the executable's path. A path that does not fit is longer than a
// folder that the shop file's path can hold, plus the longest file name.
inline constexpr std::size_t kExecutablePathRoom = 512;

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

// The item table where it lies: the host's itemCount and its keys and flags,
// parallel by position, 560 of each.
struct ItemTableView {
  std::uint32_t count;
  const Key* keys;
  const std::uint8_t* flags;
};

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

  // The item table itself, for a reader that indexes it once per read;
  // nothing from a host that answers only lookupItem.
  virtual std::optional<ItemTableView> itemTable() { return std::nullopt; }
  // The item table's verdict on one key, read as the table stands now. A
  // host that shows its table need not answer it itself: the lookup runs over
  // itemTable(), and a host that shows none lists nothing unless it overrides.
  virtual ItemLookup lookupItem(Key key) {
    std::optional<ItemTableView> table = itemTable();
    if (!table) return ItemLookup::kNotListed;
    return findInItemTable(table->count, table->keys, table->flags, key);
  }

  // Copies `size` bytes of host code starting at `address`, as they stand.
  // False, and nothing read, when they are not all there: committed,
  // readable and inside the host executable's image.
  virtual bool readCode(HostAddress address, std::uint8_t* out, std::size_t size) = 0;

  // Writes the full path of the host executable file into `out` and returns
  // its length: 0 when the platform gives none, out.size() when it does not
  // fit. Not NUL-terminated.
  virtual std::size_t executablePath(std::span<PathChar> out) = 0;

 protected:
  ~HostGame() = default;
};

}  // namespace wardrift
