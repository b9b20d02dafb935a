// The doctor's one examination of a copy of the game: the findings, the
// rows of the checks table they yield, and the verdict those rows lead to.
#pragma once

#include <vector>

#include "tools/doctor/checks.h"
#include "tools/doctor/findings.h"
#include "tools/doctor/game_search.h"
#include "tools/doctor/verdict.h"

namespace wardrift::doctor {

struct Examination {
  DoctorFindings findings;
  std::vector<Row> rows;
  Verdict verdict;
};

// The rows of `findings` and their verdict.
Examination judge(DoctorFindings findings);

// Examines the game found, whose image has been read, and the files the
// plug-in and its loader meet beside it; then judges.
Examination examineGame(FoundGame game);

}  // namespace wardrift::doctor
