// What the doctor finds in the game's executable and beside it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "host/host_game.h"
#include "kits/host_build.h"
#include "shuffle/shuffle_slots.h"

namespace wardrift::doctor {

struct ImageFindings {
  HostBuild build;
  std::uint32_t signature;  // the value at the build signature address
  std::optional<HostAddress> watchedCall;
  bool tickSiteIsCall;
  bool tickHookInstalls;  // what the plug-in's own tick event decides on this code
};

struct CatalogueFindings {
  bool found = false;        // the shop file could be opened
  bool pathTooLong = false;  // the plug-in cannot open it at all: its path is too long
  bool clothesSection = false;
  std::array<std::uint32_t, kShuffleSlots.size()> picks{};  // per row of kShuffleSlots
  std::uint32_t notTaken = 0;  // entry lines of the clothes section that add nothing
};

struct DoctorFindings {
  ImageFindings image;
  CatalogueFindings catalogue;
  bool pluginPresent;
};

}  // namespace wardrift::doctor
