#include "plugin/redress_countdown.h"

// Constant-initialised: it holds -1 before any code of the library runs.
extern "C" {
std::int32_t RedressCountdown = -1;
}
