// The exit codes of both tools, as their usage texts and the README list them.
#pragma once

namespace wardrift {

inline constexpr int kExitDone = 0;  // the catalogue tool: done; the doctor: ready
// The answer is a problem: the doctor's plug-in will not re-dress, the
// catalogue's --check found notes or entry lines not taken.
inline constexpr int kExitProblemsFound = 1;
inline constexpr int kExitOutputFailed = 1;  // standard output could not be written
// A bad argument, an input that cannot be used, anything thrown; for the
// doctor also "not the game".
inline constexpr int kExitBadInput = 2;

}  // namespace wardrift
