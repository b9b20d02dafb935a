// The examination for a player: the verdict's sentence and, when something
// stops Wardrift, the sentence of the row that does; then every row with
// its mark, what to do and its details; then the files read. Every line
// wrapped at words to the width of the console.
#pragma once

#include <cstddef>
#include <string>

#include "tools/common/message.h"
#include "tools/doctor/examination.h"

namespace wardrift::doctor {

std::string textReport(const Examination& examination, const MessageCatalogue& messages,
                       std::size_t width);

// The verdict's sentence: the report's first line, and the window's.
Message verdictMessage(const Examination& examination);

// Whether a row warns: a ready copy's verdict sentence says so.
bool hasWarnings(const Examination& examination);

}  // namespace wardrift::doctor
