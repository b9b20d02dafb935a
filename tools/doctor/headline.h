// The verdict in the player's words: the first line of the text report.
#pragma once

#include <string>

#include "tools/doctor/findings.h"
#include "tools/doctor/verdict.h"

namespace wardrift::doctor {

// `problems`: how many checks of the checklist found one.
std::string headlineOf(const DoctorFindings& findings, Verdict verdict, int problems);

}  // namespace wardrift::doctor
