// wardrift-catalogue: tells a modder what the plug-in makes of a shop file.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/catalogue/run_catalogue_tool.h"
#include "tools/common/text_output.h"
#include "tools/common/tool_main.h"

#ifdef _WIN32
#include <variant>

#include "tools/catalogue/arguments.h"
#include "tools/common/console_pause.h"

namespace {

// --picks and --draw are for scripts: they never wait.
bool forScripts(const std::vector<std::string>& args) {
  auto parsed = wardrift::parseArguments(args);
  auto* options = std::get_if<wardrift::ToolOptions>(&parsed);
  return options && (options->form == wardrift::ToolForm::kPicks ||
                     options->form == wardrift::ToolForm::kDraw);
}

}  // namespace

// A shop file dropped onto the .exe opens a console of its own, which
// closes when the tool ends: there it waits for Enter, as the doctor does.
int wmain(int argc, wchar_t** argv) {
  return wardrift::runWithLastCatch("wardrift-catalogue", [&] {
    std::vector<std::string> args = wardrift::utf8Arguments(argc, argv);
    wardrift::ToolConsole console;
    wardrift::useBinaryStandardOutput();
    int code = wardrift::runCatalogueTool(args, stdout, stderr, wardrift::kTextLineEnd);
    wardrift::LineEndStream out(stdout, wardrift::kTextLineEnd);
    console.pauseIfItsOwn(forScripts(args), out);
    return code;
  });
}

#else
int main(int argc, char** argv) {
  return wardrift::runWithLastCatch("wardrift-catalogue", [&] {
    std::vector<std::string> args = wardrift::utf8Arguments(argc, argv);
    return wardrift::runCatalogueTool(args, stdout, stderr, wardrift::kTextLineEnd);
  });
}
#endif
