// The examination as one JSON object on one line, for scripts and bug reports.
#pragma once

#include <ostream>

#include "tools/doctor/examination.h"

namespace wardrift::doctor {

void writeJsonReport(const Examination& examination, std::ostream& out);

}  // namespace wardrift::doctor
