// Notes: what the reader did where a modder most likely meant something else.
// They explain; they never change what the reader takes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tools/catalogue/shop_reading.h"

namespace wardrift {

struct Note {
  std::size_t order;  // the index of the piece it is about: notes go in file order
  std::string text;   // begins with its place, e.g. "line 3: "
};

// Byte order marks, UTF-16, lone CRs, NUL and Ctrl-Z bytes, cut lines.
void addTextNotes(const ShopReading& shop, std::vector<Note>& notes);
// Section lines that miss, entries outside the clothes section.
void addSectionNotes(const ShopReading& shop, std::vector<Note>& notes);
// Entries taken or not taken for a reason the rejection alone does not tell.
void addEntryNotes(const ShopReading& shop, std::vector<Note>& notes);

// Every note, in file order.
std::vector<Note> shopFileNotes(const ShopReading& shop);

// A field in quotes, shortened when long.
std::string quoted(std::string_view field);

// Whether `token` is a plain decimal number: one optional sign, then digits.
bool isPlainDecimal(std::string_view token);

}  // namespace wardrift
