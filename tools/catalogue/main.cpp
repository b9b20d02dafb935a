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
  // The tool writes its line ends itself: CR LF for text, LF for --picks and
  // --draw; the bytes of names go out as they are.
  _setmode(_fileno(stdout), _O_BINARY);
  constexpr std::string_view kTextLineEnd = wardrift::kCrLf;
#else
  constexpr std::string_view kTextLineEnd = wardrift::kLf;
#endif
  std::vector<std::string> args(argv + 1, argv + argc);
  return wardrift::runCatalogueTool(args, stdout, stderr, kTextLineEnd);
}
