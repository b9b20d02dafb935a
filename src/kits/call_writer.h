// The call writer: puts a 5-byte relative call into host code.
#pragma once

#include "kits/host_process.h"

namespace wardrift {

// Makes the host instruction at host address `at` (adjusted by the load
// address difference) a call of `destination`: the byte E8, then the
// displacement, each written on its own. Nothing is kept; it is not undone.
void writeCall(HostProcess& process, HostAddress at, HostAddress destination);

}  // namespace wardrift
