/*
 * Matches the help switches exactly; "/?" counts on Windows only.
 */
#include "tools/common/command_line.h"

namespace wardrift {

bool asksForHelp(std::string_view arg) {
#ifdef _WIN32
  if (arg == "/?") return true;
#endif
  return arg == "-h" || arg == "--help";
}

}  // namespace wardrift
