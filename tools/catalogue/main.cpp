// wardrift-catalogue: tells a modder what the plug-in makes of a shop file.
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "tools/catalogue/run_catalogue_tool.h"

int main(int argc, char** argv) {
#ifdef _WIN32
  // Raw bytes and LF line ends, exactly as the native tool writes them.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::vector<std::string> args(argv + 1, argv + argc);
  return wardrift::runCatalogueTool(args, stdout, stderr);
}
