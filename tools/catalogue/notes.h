// The notes on a shop file, and how each is written.
#pragma once

#include <string>
#include <vector>

#include "tools/catalogue/note.h"

namespace wardrift {

struct ShopReading;

// Every note, in file order: the file's own first, then each piece's, then
// those about the end of the file.
std::vector<Note> notesOn(const ShopReading& shop);

// "FILE:LINE: TEXT", as the report, --check and --why write a note of the
// shop file `file`.
std::string noteLine(std::string_view file, const Note& note);

// Whether `token` is a plain decimal number: one optional sign, then digits.
bool isPlainDecimal(std::string_view token);

}  // namespace wardrift
