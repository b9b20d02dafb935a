// Whether a call leaves a file open, at the cost of one dup.
#pragma once

namespace wardrift::fuzz {

// The lowest file descriptor free now: a file that a call leaves open
// changes it.
int lowestFreeDescriptor();

}  // namespace wardrift::fuzz
