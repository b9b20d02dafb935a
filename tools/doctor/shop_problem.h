// Why only the default outfit can come from the shop file, when that is so.
#pragma once

#include <string>

#include "tools/doctor/findings.h"

namespace wardrift::doctor {

enum class ShopProblem {
  kNone,
  kPathTooLong,       // the plug-in does not open a path that long
  kMissing,           // no shop file in the game's folder
  kUtf16,             // two bytes to a character: the reader finds no line it knows
  kByteOrderMark,     // a UTF-8 byte order mark hides the first line
  kNoClothesSection,  // no "section Clothes" line after a "section prices" line
  kNothingToDraw,     // a clothes section, but nothing in it for the slots a re-dress sets
};

ShopProblem shopProblemOf(const CatalogueFindings& shop);

struct ShopAdvice {
  std::string problem;  // what stops the outfits, in the player's words
  std::string todo;
};

// For a problem other than kNone.
ShopAdvice adviceFor(ShopProblem problem, const CatalogueFindings& shop);

}  // namespace wardrift::doctor
