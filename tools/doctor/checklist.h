// The findings in the player's words: one line per check, and for each
// problem what the player can do about it.
#pragma once

#include <string>
#include <vector>

#include "tools/doctor/findings.h"
#include "tools/doctor/verdict.h"

namespace wardrift::doctor {

struct Check {
  bool ok;
  std::string what;
  std::string todo;  // for a problem: what to do
  std::string note;  // a further line, when there is one
};

// The game's code, the shop file, the plug-in's copies and the loader, in
// that order.
std::vector<Check> checklistOf(const DoctorFindings& findings, Verdict verdict);

}  // namespace wardrift::doctor
