/*
 * Turns the clothing calls of a host log into table rows, in call order, and passes over the other
 * routines.
 */
#include "simhost/outfit_table.h"

#include <string>

#include "simhost/sim_routines.h"

namespace wardrift::sim {

void printOutfit(std::FILE* out, const std::vector<HostCall>& calls) {
  std::fprintf(out, "    %4s  %-16s %s\n", "slot", "item", "part");
  for (const HostCall& call : calls) {
    if (call.routine != HostCall::Routine::kSetClothingSlot) continue;
    std::string item = nameOf(call.args[1]);
    std::string part = nameOf(call.args[2]);
    const char* note = "";
    // Key 0 is tested ahead of the names, so an empty slot is never marked as a default.
    if (call.args[1] == 0) {
      note = "(nothing)";
    } else if (item == "player_torso" || item == "player_legs" || item == "foot") {
      note = "(default)";
    }
    if (*note != '\0') {
      // Pads the part to 16 characters so that the notes line up.
      part.resize(16, ' ');
      part += std::string(" ") + note;
    }
    std::fprintf(out, "    %4u  %-16s %s\n", call.args[3], item.c_str(), part.c_str());
  }
}

}  // namespace wardrift::sim
