// The HostGame of the plug-in: the host's routines, fields and tables at
// their fixed addresses, in this very process. Windows on x86 only.
#pragma once

#include "host/host_game.h"

namespace wardrift {

HostGame& realHost();

}  // namespace wardrift
