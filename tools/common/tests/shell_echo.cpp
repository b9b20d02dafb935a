// A tool in the one shell that writes its arguments, one a line, to
// standard output, or with --err first to standard error: the shell's
// writing as a terminal or a file gets it, tested from outside.
#include <string>
#include <vector>

#include "tools/common/tool_main.h"

namespace {

wardrift::ToolResult echo(const std::vector<std::string>& args, const wardrift::ToolContext&) {
  wardrift::ToolResult result;
  bool toError = !args.empty() && args.front() == "--err";
  std::string& stream = toError ? result.err : result.out;
  for (std::size_t at = toError ? 1 : 0; at < args.size(); ++at) stream += args[at] + "\n";
  return result;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
#else
int main(int argc, char** argv) {
#endif
  return wardrift::toolMain("shell-echo", argc, argv, echo);
}
