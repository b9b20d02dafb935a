// The examination as one JSON object on one line, for scripts and bug reports.
#pragma once

#include <ostream>
#include <string_view>

#include "tools/doctor/examination.h"

namespace wardrift::doctor {

void writeJsonReport(const Examination& examination, std::ostream& out);

// For input the doctor cannot use: the verdict "error" and the reason.
void writeJsonError(std::string_view reason, std::ostream& out);

}  // namespace wardrift::doctor
