// Which executable the doctor examines: the one the player gave, or the
// game's executable found in the folder the player gave or beside the doctor.
#pragma once

#include <optional>
#include <string>

#include "tools/doctor/findings.h"
#include "tools/doctor/pe_image.h"

namespace wardrift::doctor {

struct FoundGame {
  std::string executable;    // full path
  PeImage image;             // laid out from the one read of the file
  std::string otherProgram;  // why it cannot be the game, when it is such a program
  std::optional<Dropped> dropped;
};

// `given` is what the player gave; without it the doctor looks in its own
// folder (that of `program`, its own path) and the folder above. In a folder,
// the game's executable is the one whose build signature the doctor knows;
// a data, scripts or plugins folder without one stands for the folder above.
// A file that is not the game (the plug-in, a loader, the shop file in the
// data folder) stands for the game beside it, or above its folder as for a
// folder. A DoctorError when there is no game, or several.
FoundGame findGame(const std::optional<std::string>& given, const std::string& program);

}  // namespace wardrift::doctor
