// The call writer: puts a 5-byte relative call into host code.
#pragma once

#include "kits/host_process.h"

namespace wardrift {

// Makes the host instruction at host address `at` (adjusted by the load
// address difference) a call of `destination`. Nothing is kept; it is not
// undone. False when nothing was written.
bool writeCall(HostProcess& process, HostAddress at, HostAddress destination);

// The same at an address already adjusted. Over a call that is there, at
// rest only its displacement changes, so that no thread executing it sees it half
// done (HostProcess::rewriteCall); otherwise the byte E8, then the
// displacement, each written on its own.
// Nothing is written where the 5 bytes are not the game's memory. False when
// nothing was written.
bool writeCallAt(HostProcess& process, HostAddress adjusted, HostAddress destination);

}  // namespace wardrift
