#include "kits/call_writer.h"

#include "kits/x86_code.h"

namespace wardrift {

void writeCall(HostProcess& process, HostAddress at, HostAddress destination) {
  HostAddress adjusted = at + process.loadAddressDifference();
  RelativeCall call = relativeCallTo(adjusted, destination);
  process.write(adjusted, &call.opcode, sizeof call.opcode);
  process.write(adjusted + 1, &call.displacement, sizeof call.displacement);
}

}  // namespace wardrift
