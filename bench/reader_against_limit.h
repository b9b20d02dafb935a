// The re-dress natively against the limit of its work, printed as ratios.
#pragma once

namespace wardrift {

// False when a check failed.
bool printReaderAgainstLimit();

}  // namespace wardrift
