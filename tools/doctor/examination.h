// The doctor's one examination of a copy of the game: what it finds, and the
// verdict, checklist and headline decided from that once, for both reports.
#pragma once

#include <string>
#include <vector>

#include "tools/doctor/checklist.h"
#include "tools/doctor/findings.h"
#include "tools/doctor/game_search.h"
#include "tools/doctor/verdict.h"

namespace wardrift::doctor {

struct Examination {
  DoctorFindings findings;
  Verdict verdict;
  std::vector<Check> checklist;
  std::string headline;
};

// Decides the verdict, the checklist and the headline from `findings`.
Examination judge(DoctorFindings findings);

// Examines the game found, whose image has been read, and the files the
// plug-in and its loader meet beside it.
Examination examineGame(FoundGame game);

}  // namespace wardrift::doctor
