// The slots a re-dress sets, as the tool looks them up and names them: from
// the plug-in's own table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shuffle/shuffle_slots.h"

namespace wardrift {

// The table's row of `slot`; none for a slot a re-dress never sets.
const ShuffleSlot* shuffleSlotOf(std::uint32_t slot);

// The shuffled slots in table order, e.g. "0, 2, 3 and 17" with ", " and
// " and ".
std::string shuffledSlotList(std::string_view separator, std::string_view lastSeparator);

}  // namespace wardrift
