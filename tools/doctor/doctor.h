// wardrift-doctor: tells a player, from the files on disk, whether the
// plug-in will re-dress the player in their copy of the game, and why not.
#pragma once

#include <string>
#include <vector>

#include "tools/common/tool_result.h"

namespace wardrift::doctor {

// Runs the doctor on its command-line arguments (without the program name);
// the context's program path is where it looks for the game when none is
// given. Exit code 0 ready, 1 will not re-dress, 2 not the game or bad input.
ToolResult runDoctor(const std::vector<std::string>& args, const ToolContext& context);

}  // namespace wardrift::doctor
