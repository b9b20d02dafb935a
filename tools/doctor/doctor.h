// wardrift-doctor: tells a player, from the files on disk, whether the
// plug-in will re-dress the player in their copy of the game, and why not.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "tools/common/message.h"
#include "tools/common/tool_result.h"
#include "tools/doctor/arguments.h"
#include "tools/doctor/examination.h"

namespace wardrift::doctor {

// One game given: its examination, or why there is none.
using Outcome = std::variant<Examination, DoctorError>;

// The games the arguments ask for, each in turn and each examined once
// however many of its files were given (none given: the one the doctor finds
// beside itself); and what a prompt gets of them: each examination's text
// report (or JSON) and each error's line on standard error (and its JSON),
// the exit code the heaviest of them all. A wrong argument is the one
// outcome; so is memory running out on the way: what was written is
// dropped, since a report cut short says too little.
struct Answer {
  std::vector<Outcome> outcomes;
  ToolResult result;
};
Answer answer(const DoctorArguments& arguments, const ToolContext& context,
              const MessageCatalogue& messages);

// The catalogue the player reads: the language --lang names, else the
// system's (the JSON is English whatever it is).
const MessageCatalogue& playersMessages(const DoctorArguments& arguments,
                                        const ToolContext& context);

// Runs the doctor on its command-line arguments (without the program name);
// the context's program path is where it looks for the game when none is
// given. Exit code 0 ready, 1 will not re-dress, 2 not the game or bad input.
ToolResult runDoctor(const std::vector<std::string>& args, const ToolContext& context);

}  // namespace wardrift::doctor
