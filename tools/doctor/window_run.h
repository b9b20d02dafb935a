// The doctor's run for its window: the same arguments, search and
// examination as from a prompt, given as the window shows them.
#pragma once

#include <string>
#include <vector>

#include "tools/common/message.h"
#include "tools/common/tool_result.h"
#include "tools/doctor/doctor_window.h"

namespace wardrift::doctor {

struct WindowRun {
  DoctorWindow window;
  int exitCode;  // as the same run from a prompt gives it
};

// In the player's language, as from a prompt; the report to copy is what a
// prompt shows for `context`: the text, then the error lines.
WindowRun runForWindow(const std::vector<std::string>& args, const ToolContext& context);

}  // namespace wardrift::doctor
