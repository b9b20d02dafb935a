// Whether the doctor waits for Enter before it ends.
#pragma once

namespace wardrift::doctor {

// A console that holds the doctor alone was opened for it (a double-click, a
// file dropped onto it) and closes when it ends: then it waits, so that the
// player can read the verdict. Started from a prompt, with its output going
// elsewhere, or for JSON, it never waits.
bool waitsBeforeClosing(bool json, bool outputIsConsole, unsigned long processesOnConsole);

}  // namespace wardrift::doctor
