// Why the reader did not take an entry line, as findings at their places.
#pragma once

#include <vector>

#include "tools/catalogue/note.h"

namespace wardrift {

struct ShopReading;

// One finding for each entry line not taken, in file order; for an item not
// in the item table it names a name of the table one letter or case away,
// when there is one.
std::vector<Note> rejectionsOn(const ShopReading& shop);

}  // namespace wardrift
