// The findings for a player: the verdict in one line, then a checklist that
// says, for each thing that stops the plug-in, what the player can do.
#pragma once

#include <ostream>

#include "tools/doctor/findings.h"

namespace wardrift::doctor {

void writeTextReport(const DoctorFindings& findings, std::ostream& out);

}  // namespace wardrift::doctor
