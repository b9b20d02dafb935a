// wardrift-catalogue: tells a modder what the plug-in makes of a shop file.
#include "tools/catalogue/run_catalogue_tool.h"
#include "tools/common/tool_main.h"

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
#else
int main(int argc, char** argv) {
#endif
  return wardrift::toolMain("wardrift-catalogue", argc, argv, wardrift::runCatalogueTool);
}
