// The examination for a player: the verdict in one line, then the
// checklist, then the files read.
#pragma once

#include <ostream>

#include "tools/doctor/examination.h"

namespace wardrift::doctor {

void writeTextReport(const Examination& examination, std::ostream& out);

}  // namespace wardrift::doctor
