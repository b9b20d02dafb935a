// The notes on a shop file, and the entry lines not taken, as findings.
#pragma once

#include <string_view>
#include <vector>

#include "tools/catalogue/note.h"

namespace wardrift {

struct ShopReading;

// Every note, in file order: the file's own first, then each piece's, then
// those about the end of the file.
std::vector<Note> notesOn(const ShopReading& shop);

// One for each entry line not taken, in file order.
std::vector<Note> rejectionsOn(const ShopReading& shop);

// The note's finding, with its place.
Finding findingOf(const ShopReading& shop, const Note& note);

// Whether `token` is a plain decimal number: one optional sign, then digits.
bool isPlainDecimal(std::string_view token);

}  // namespace wardrift
