// The findings as one JSON object on one line, for scripts and bug reports.
#pragma once

#include <ostream>

#include "tools/doctor/findings.h"

namespace wardrift::doctor {

void writeJsonReport(const DoctorFindings& findings, std::ostream& out);

}  // namespace wardrift::doctor
