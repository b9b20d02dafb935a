// The notes on a shop file.
#pragma once

#include <string_view>
#include <vector>

#include "tools/catalogue/note.h"

namespace wardrift {

struct ShopReading;

// Every note, in file order: the file's own first, then each piece's, then
// those about the end of the file.
std::vector<Note> notesOn(const ShopReading& shop);

// Whether `token` is a plain decimal number: one optional sign, then digits.
bool isPlainDecimal(std::string_view token);

}  // namespace wardrift
