// wardrift-doctor: tells a player, from the files on disk, whether the
// plug-in will re-dress the player in their copy of the game, and why not.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace wardrift::doctor {

// Runs the doctor on its command-line arguments (without the program name);
// `program` is the doctor's own path, where it looks for the game when none
// is given. Returns the exit code: 0 ready, 1 will not re-dress (or the
// report could not be written), 2 not the game or bad input.
int runDoctor(std::span<const std::string> args, const std::string& program, std::ostream& out,
              std::ostream& err);

}  // namespace wardrift::doctor
