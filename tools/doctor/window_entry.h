// How the windowed doctor tells a double-click from a prompt, and its run
// when it shows its window.
#pragma once

#include "tools/common/tool_result.h"

namespace wardrift::doctor {

// Whether the windowed program shows its window: it was started with no
// standard output and from no console (by Explorer, for a double-click, a
// drop or a shortcut), and is asked to examine a game. Started from a prompt
// it takes the prompt's console for its text, as the console program would
// write it; with its output redirected it writes there.
bool opensAWindow(int argc, wchar_t** argv);

// The examination asked for, shown in the window until the player closes
// it: the run's exit code, and no output.
ToolResult runWindow(const std::vector<std::string>& args, const ToolContext& context);

}  // namespace wardrift::doctor
