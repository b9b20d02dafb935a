#include "tools/catalogue/run_catalogue_tool.h"

#include <optional>
#include <random>
#include <string_view>

#include "tools/catalogue/arguments.h"
#include "tools/catalogue/catalogue_messages.h"
#include "tools/catalogue/check.h"
#include "tools/catalogue/draw.h"
#include "tools/catalogue/input_error.h"
#include "tools/catalogue/input_files.h"
#include "tools/catalogue/json_values.h"
#include "tools/catalogue/picks.h"
#include "tools/catalogue/report.h"
#include "tools/catalogue/shop_reading.h"
#include "tools/catalogue/why.h"
#include "tools/common/codes.h"
#include "tools/common/display_text.h"
#include "tools/common/exit_codes.h"
#include "tools/common/offline_host.h"
#include "tools/common/one_line_error.h"
#include "tools/common/wardrift_version.h"
#include "tools/common/windows_path.h"

namespace wardrift {
namespace {

constexpr std::string_view kTool = "wardrift-catalogue";

std::string_view formName(ToolForm form) {
  switch (form) {
    case ToolForm::kCheck:
      return "check";
    case ToolForm::kWhy:
      return "why";
    default:
      return "report";
  }
}

// A JSON form's object.
std::string jsonForm(const ToolOptions& options, const ShopReading& shop, OfflineHost& host,
                     std::size_t& told) {
  JsonLine json(formName(options.form), shop.fileName);
  if (options.form == ToolForm::kReport) writeReportJson(shop, host, json);
  if (options.form == ToolForm::kCheck) told = writeCheckJson(shop, options.ignored, json);
  if (options.form == ToolForm::kWhy) writeWhyJson(shop, host, options.whyName, json);
  return std::move(json).finish();
}

// The form's output for one shop file, added to `result`.
void addForm(const ToolOptions& options, const ShopReading& shop, OfflineHost& host,
             ToolResult& result) {
  std::size_t told = 0;  // by --check
  if (options.json) result.out += jsonForm(options, shop, host, told);
  switch (options.form) {
    case ToolForm::kReport:
      if (!options.json) result.out += formatReport(shop, host);
      break;
    case ToolForm::kCheck:
      if (!options.json) told = writeCheck(shop, options.ignored, result.out);
      if (told != 0) result.exitCode = kExitProblemsFound;
      break;
    case ToolForm::kWhy:
      if (!options.json) result.out += formatWhy(shop, host, options.whyName);
      break;
    case ToolForm::kPicks:
      result.out += formatPicks(shop.catalogue, host, shop.charset);
      break;
    case ToolForm::kDraw: {
      // The tool's fixed seed, by the single-seed initialisation; the plug-in
      // always seeds from the random device.
      std::mt19937 engine(options.seed);
      for (std::uint32_t i = 0; i < options.drawCount; ++i) {
        result.out += drawOutfit(shop.catalogue, host, engine, shop.charset);
      }
      break;
    }
    case ToolForm::kHelp:
    case ToolForm::kVersion:
      break;
  }
}

// An error that stops one FILE, or the whole run: its line on standard error
// and, for --json, its object.
void addError(const InputError& error, const ToolOptions* options, std::string_view file,
              ToolResult& result) {
  result.exitCode = kExitBadInput;
  result.err += oneLineError(kTool, errorText(error));
  if (options != nullptr && options->json) {
    JsonLine json(formName(options->form), file);
    json.member("error", findingJson(error.finding(), catalogueMessages()));
    result.out += std::move(json).finish();
  }
}

// A path as given, in the one form both tools take: on Windows without the
// quote cmd leaves, a long-path or device prefix, or a final backslash.
std::string givenPath(const std::string& given) {
#ifdef _WIN32
  return plainWindowsPath(given);
#else
  return given;
#endif
}

// The shop files to read: those given, or the one beside the program.
std::vector<std::string> shopFiles(const ToolOptions& options, const ToolContext& context) {
  if (!options.files.empty()) {
    std::vector<std::string> files;
    for (const std::string& given : options.files) files.push_back(givenPath(given));
    return files;
  }
  std::optional<std::string> beside = shopFileBeside(context.programPath);
  if (!beside) throw InputError(code::kCatalogueBadArgument, {"arg.no_file_nearby", {}});
  return {*beside};
}

ToolResult run(const ToolOptions& options, const ToolContext& context) {
  ToolResult result;
  bool forScripts = options.form == ToolForm::kPicks || options.form == ToolForm::kDraw;
  result.lineEnds = forScripts ? LineEnds::kLfOnly : LineEnds::kText;
  result.forPrograms = options.json || forScripts;
  // With --check, 1 says that the file is not clean.
  if (options.form == ToolForm::kCheck) result.exitCodeIfUnwritten = kExitBadInput;
  std::optional<ItemTable> table;
  if (options.itemTable)
    table = readItemTableFile(givenPath(*options.itemTable), options.itemCount);
  std::vector<std::string> files = shopFiles(options, context);
  bool bad = false;
  for (const std::string& given : files) {
    // Each file in turn, its text forms under a heading of its name.
    if (files.size() > 1 && !options.json && options.form != ToolForm::kCheck) {
      if (&given != &files.front()) result.out += "\n";
      result.out += "== " + shownText(given) + " ==\n";
    }
    try {
      OfflineHost host;
      ShopReading shop = readShopFile(shopFileOf(given), table, host);
      int before = result.exitCode;
      addForm(options, shop, host, result);
      if (bad) result.exitCode = before;
    } catch (const InputError& error) {
      addError(error, &options, given, result);
      bad = true;
    }
  }
  return result;
}

}  // namespace

ToolResult runCatalogueTool(const std::vector<std::string>& args, const ToolContext& context) {
  std::optional<ToolOptions> options;
  try {
    options = parseArguments(args);
    if (options->form == ToolForm::kHelp || options->form == ToolForm::kVersion) {
      ToolResult result;
      result.out = options->form == ToolForm::kHelp ? usageText() : versionLine(kTool);
      return result;
    }
    return run(*options, context);
  } catch (const InputError& error) {
    ToolResult result;
    addError(error, options ? &*options : nullptr, error.finding().place.file, result);
    return result;
  }
}

}  // namespace wardrift
