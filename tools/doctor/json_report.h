// The examination as one JSON object on one line, for scripts and bug
// reports: the findings' facts under the keys the README lists, then every
// row of the checks as a finding.
#pragma once

#include <string>

#include "tools/common/message.h"
#include "tools/doctor/doctor_error.h"
#include "tools/doctor/examination.h"

namespace wardrift::doctor {

std::string jsonReport(const Examination& examination, const MessageCatalogue& messages);

// For input the doctor cannot use: the verdict "error", its sentence, and
// the error as the one finding.
std::string jsonError(const DoctorError& error, const MessageCatalogue& messages);

}  // namespace wardrift::doctor
