// wardrift-doctor: tells a player, from the files on disk, whether the
// plug-in will re-dress the player in their copy of the game, and why not.
#pragma once

#include <string>
#include <vector>

#include <variant>

#include "tools/common/message.h"
#include "tools/common/tool_result.h"
#include "tools/doctor/arguments.h"
#include "tools/doctor/examination.h"

namespace wardrift::doctor {

// What the doctor makes of arguments that ask for an examination: the
// examination of the game they name (or that it finds), or why there is none.
std::variant<Examination, DoctorError> examineAsAsked(const DoctorArguments& arguments,
                                                      const std::string& programPath);

// The one line on standard error that says `error`.
std::string errorLine(const DoctorError& error, const MessageCatalogue& messages);

// Runs the doctor on its command-line arguments (without the program name);
// the context's program path is where it looks for the game when none is
// given. Exit code 0 ready, 1 will not re-dress, 2 not the game or bad input.
ToolResult runDoctor(const std::vector<std::string>& args, const ToolContext& context);

}  // namespace wardrift::doctor
