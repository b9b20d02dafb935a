/*
 * Computes the displacement from the adjusted address, then lets the opcode already standing there
 * choose how it is stored.
 */
#include "kits/call_writer.h"

#include "kits/x86_code.h"

namespace wardrift {

bool writeCall(HostProcess& process, HostAddress at, HostAddress destination) {
  // Only `at` is shifted; `destination` must already be adjusted.
  return writeCallAt(process, at + process.loadAddressDifference(), destination);
}

bool writeCallAt(HostProcess& process, HostAddress adjusted, HostAddress destination) {
  // At 0x401000, a call of 0x402000 gets 0x402000 - 0x401005 = 0xFFB.
  RelativeCall call = relativeCallTo(adjusted, destination);
  RelativeCall standing{};
  // Not the game's memory: nothing is written.
  if (!process.read(adjusted, &standing, sizeof standing)) return false;
  if (standing.opcode == kCallOpcode) return process.rewriteCall(adjusted, call.displacement);
  return process.write(adjusted, &call.opcode, sizeof call.opcode) &&
         process.write(adjusted + 1, &call.displacement, sizeof call.displacement);
}

}  // namespace wardrift
