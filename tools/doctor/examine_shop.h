// The game's shop file read by the plug-in's own reader, fed from the file
// itself, with every item counted as flagged: the real flags exist only in
// the running game.
#pragma once

#include "tools/doctor/findings.h"
#include "tools/doctor/game_folder.h"

namespace wardrift::doctor {

ShopFindings examineShop(const ShopFilePlace& place);

}  // namespace wardrift::doctor
