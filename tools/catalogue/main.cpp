// wardrift-catalogue: tells a modder what the plug-in makes of a shop file.
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "tools/catalogue/arguments.h"
#include "tools/catalogue/run_catalogue_tool.h"
#include "tools/common/text_output.h"
#include "tools/common/tool_main.h"

namespace {

// --picks and --draw are for scripts. A shop file dropped onto the .exe
// gets its report in a console of its own, which waits for Enter.
bool forScripts(const std::vector<std::string>& args) {
  auto parsed = wardrift::parseArguments(args);
  auto* options = std::get_if<wardrift::ToolOptions>(&parsed);
  return options && (options->form == wardrift::ToolForm::kPicks ||
                     options->form == wardrift::ToolForm::kDraw);
}

int run(const std::vector<std::string>& args, std::FILE* out) {
  return wardrift::runCatalogueTool(args, out, stderr, wardrift::kTextLineEnd);
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
#else
int main(int argc, char** argv) {
#endif
  return wardrift::toolMain("wardrift-catalogue", argc, argv, run, forScripts);
}
