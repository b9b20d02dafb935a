// The doctor's one table of checks. Each row is one outcome of a check: its
// stable code, how much it matters and the verdict it leads to, the
// player's sentence and the one thing to do, and where in the findings the
// check finds it. The examination's findings yield the rows; the verdict is
// the heaviest row's; the reports only print rows.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/common/finding.h"
#include "tools/doctor/findings.h"
#include "tools/doctor/verdict.h"

namespace wardrift::doctor {

// One place where a check found its outcome: a file, or the game as a whole.
struct Hit {
  std::string file;                  // what the check looked at, a full path
  std::vector<MessageArg> args;      // of the sentence
  std::vector<MessageArg> todoArgs;  // of the thing to do
  std::vector<std::pair<std::string_view, std::string>> details;
};

struct Check {
  std::string_view code;
  Severity severity;         // kFine, kNote, kWarning, or kProblem when the verdict is not ready
  Verdict verdict;           // the verdict a row of this outcome leads to
  std::string_view message;  // the sentence's id in the message catalogue
  std::string_view todo;     // the thing to do's id; empty: nothing to do
  // Every place in the findings where the check has this outcome.
  std::vector<Hit> (*find)(const DoctorFindings& findings);
};

// The table, in the order the reports list the rows: the game's program, the
// shop file, Wardrift's copies, the loader.
std::span<const Check> allChecks();

// A finding of the table, and the verdict it leads to.
struct Row {
  Finding finding;
  Verdict verdict;
};

// Every row the findings yield, in the table's order.
std::vector<Row> rowsOf(const DoctorFindings& findings);

// The heaviest verdict among the rows: ready when none leads elsewhere.
Verdict verdictOf(std::span<const Row> rows);

// The first row that leads to the heaviest verdict, whose sentence says
// what stops Wardrift; none when the copy is ready.
const Row* headlineRow(std::span<const Row> rows);

}  // namespace wardrift::doctor
