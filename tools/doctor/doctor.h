// wardrift-doctor: tells a player, from the files on disk, whether the
// plug-in will re-dress the player in their copy of the game, and why not.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace wardrift::doctor {

inline constexpr int kExitBadInput = 2;

// Runs the doctor on its command-line arguments (without the program name).
// Returns the exit code: 0 ready, 1 will not re-dress, 2 bad input.
int runDoctor(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace wardrift::doctor
