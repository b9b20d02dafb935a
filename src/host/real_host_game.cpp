#include "host/real_host_game.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "host/game_image.h"
#include "host/host_addresses.h"

namespace wardrift {
namespace {

template <typename T>
T readField(HostAddress address) {
  T value;
  std::memcpy(&value, reinterpret_cast<const void*>(address), sizeof value);
  return value;
}

// Each routine with the host's own argument passing.
using FindPlayerFn = HostAddress(__attribute__((cdecl)) *)(std::int32_t);
using HashKeyFn = Key(__attribute__((cdecl)) *)(const char*);
// GCC applies thiscall to a plain function type too (ECX, routine removes the
// stack arguments), but warns that it is not a member.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wattributes"
using SetClothingSlotFn = void(__attribute__((thiscall)) *)(HostAddress clothingDesc, Key item,
                                                            Key part, std::uint32_t slot);
#pragma GCC diagnostic pop
using RebuildPlayerFn = void(__attribute__((cdecl)) *)(HostAddress player, std::uint32_t zero);

template <typename Fn>
Fn routineAt(HostAddress address) {
  return reinterpret_cast<Fn>(address);
}

class RealHostGame final : public HostGame {
 public:
  HostAddress findPlayer(std::int32_t which) override {
    return routineAt<FindPlayerFn>(host::kFindPlayer)(which);
  }
  std::uint16_t kindIndex(HostAddress player) override {
    return readField<std::uint16_t>(player + host::kKindIndexOffset);
  }
  HostAddress playerData(HostAddress player) override {
    return readField<HostAddress>(player + host::kPlayerDataOffset);
  }
  HostAddress clothingDesc(HostAddress data) override {
    return readField<HostAddress>(data + host::kClothingDescOffset);
  }
  Key hashKey(const char* text) override { return routineAt<HashKeyFn>(host::kHashKey)(text); }
  void setClothingSlot(HostAddress desc, Key itemKey, Key partKey, std::uint32_t slot) override {
    routineAt<SetClothingSlotFn>(host::kSetClothingSlot)(desc, itemKey, partKey, slot);
  }
  void rebuildPlayer(HostAddress player, std::uint32_t zero) override {
    routineAt<RebuildPlayerFn>(host::kRebuildPlayer)(player, zero);
  }
  std::optional<ItemTableView> itemTable() override {
    return ItemTableView{readField<std::uint32_t>(host::kItemCount),
                         reinterpret_cast<const Key*>(host::kItemKeys),
                         reinterpret_cast<const std::uint8_t*>(host::kItemFlags)};
  }
  bool readCode(HostAddress address, std::uint8_t* out, std::size_t size) override {
    if (!isGameMemory(address, size)) return false;
    std::memcpy(out, reinterpret_cast<const void*>(address), size);
    return true;
  }

  // A path that does not fit `out` is reported as cut (length out.size()).
  std::size_t executablePath(std::span<PathChar> out) override {
    std::size_t length = std::min(executablePathLength, out.size());
    std::copy_n(executablePathText.begin(), length, out.begin());
    return length;
  }

  // The wide path: the ANSI one turns every character outside the code page
  // into '?'. One that fills the room is cut, and kept so: its length says so.
  std::array<PathChar, kExecutablePathRoom> executablePathText{};
  std::size_t executablePathLength = 0;
};

// Constant-initialised: no guard on the tick's path, nothing to construct
// while the library loads.
constinit RealHostGame game;

}  // namespace

HostGame& realHost() {
  return game;
}

void rememberExecutablePath() noexcept {
  game.executablePathLength = GetModuleFileNameW(
      nullptr, game.executablePathText.data(), static_cast<DWORD>(game.executablePathText.size()));
}

}  // namespace wardrift
