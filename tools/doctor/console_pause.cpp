/*
 * The doctor waits only when all three conditions hold; two processes already rule it out.
 */
#include "tools/doctor/console_pause.h"

namespace wardrift::doctor {

bool waitsBeforeClosing(bool json, bool outputIsConsole, unsigned long processesOnConsole) {
  return !json && outputIsConsole && processesOnConsole == 1;
}

}  // namespace wardrift::doctor
