// wardrift-catalogue: tells a modder what the plug-in makes of a shop file.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/catalogue/run_catalogue_tool.h"
#include "tools/common/text_output.h"
#include "tools/common/tool_main.h"

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
#else
int main(int argc, char** argv) {
#endif
  return wardrift::runWithLastCatch("wardrift-catalogue", [&] {
    std::vector<std::string> args = wardrift::utf8Arguments(argc, argv);
    wardrift::useBinaryStandardOutput();
    return wardrift::runCatalogueTool(args, stdout, stderr, wardrift::kTextLineEnd);
  });
}
