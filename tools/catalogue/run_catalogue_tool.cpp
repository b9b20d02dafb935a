#include "tools/catalogue/run_catalogue_tool.h"

#include <functional>
#include <memory>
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
#include "tools/catalogue/output.h"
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

// A shop file read, with the host that names its keys: kept alive by the
// output that is made from it after the run.
struct ReadShop {
  OfflineHost host;
  ShopReading shop;
};

// The output of a run, a piece at a time: text pieces, and each shop file's
// form, made as the shell writes it.
using OutputPieces = std::vector<std::function<void(Output&)>>;

void addText(std::string text, OutputPieces& pieces) {
  pieces.push_back([text = std::move(text)](Output& output) { output.add(text); });
}

// A JSON form's object.
void writeJsonForm(const ToolOptions& options, ReadShop& read, Output& output) {
  JsonLine json(output, formName(options.form), read.shop.fileName);
  if (options.form == ToolForm::kReport) writeReportJson(read.shop, read.host, json);
  if (options.form == ToolForm::kCheck) writeCheckJson(read.shop, options.ignored, json);
  if (options.form == ToolForm::kWhy) writeWhyJson(read.shop, read.host, options.whyName, json);
  json.finish();
}

void writeForm(const ToolOptions& options, ReadShop& read, Output& output) {
  if (options.json) return writeJsonForm(options, read, output);
  const ShopReading& shop = read.shop;
  switch (options.form) {
    case ToolForm::kReport:
      writeReport(shop, read.host, output);
      break;
    case ToolForm::kCheck:
      writeCheck(shop, options.ignored, output);
      break;
    case ToolForm::kWhy:
      writeWhy(shop, read.host, options.whyName, output);
      break;
    case ToolForm::kPicks:
      writePicks(shop.catalogue, read.host, output, shop.charset);
      break;
    case ToolForm::kDraw: {
      // The tool's fixed seed, by the single-seed initialisation; the plug-in
      // always seeds from the random device.
      std::mt19937 engine(options.seed);
      for (std::uint32_t i = 0; i < options.drawCount && output.written(); ++i) {
        output.add(drawOutfit(shop.catalogue, read.host, engine, shop.charset));
      }
      break;
    }
    case ToolForm::kHelp:
    case ToolForm::kVersion:
      break;
  }
}

// The form's output for one shop file, made when it is written; --check's
// exit status now.
void addForm(const std::shared_ptr<const ToolOptions>& options, std::shared_ptr<ReadShop> read,
             ToolResult& result, OutputPieces& pieces) {
  if (options->form == ToolForm::kCheck && checkedCount(read->shop, options->ignored) != 0) {
    result.exitCode = kExitProblemsFound;
  }
  pieces.push_back(
      [options, read = std::move(read)](Output& output) { writeForm(*options, *read, output); });
}

// An error that stops one FILE, or the whole run: its line on standard error
// and, for --json, its object.
void addError(const InputError& error, const ToolOptions* options, std::string_view file,
              ToolResult& result, OutputPieces& pieces) {
  result.exitCode = kExitBadInput;
  result.err += oneLineError(kTool, errorText(error));
  if (options != nullptr && options->json) {
    std::string text = textOf([&](Output& output) {
      JsonLine json(output, formName(options->form), file);
      json.member("error", findingJson(error.finding(), catalogueMessages()));
      json.finish();
    });
    addText(std::move(text), pieces);
  }
}

// Hands the pieces to the shell, to write after the run.
void writeLater(OutputPieces pieces, ToolResult& result) {
  result.moreOut = [pieces = std::move(pieces)](const TextWriter& write) {
    Output output(write);
    for (const auto& piece : pieces) piece(output);
    return output.written();
  };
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

ToolResult run(const ToolOptions& asked, const ToolContext& context) {
  // Kept by the output made after the run.
  auto kept = std::make_shared<const ToolOptions>(asked);
  const ToolOptions& options = *kept;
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
  OutputPieces pieces;
  bool bad = false;
  for (const std::string& given : files) {
    // Each file in turn, its text forms under a heading of its name.
    if (files.size() > 1 && !options.json && options.form != ToolForm::kCheck) {
      addText((&given != &files.front() ? "\n== " : "== ") + shownText(given) + " ==\n", pieces);
    }
    try {
      auto read = std::make_shared<ReadShop>();
      read->shop = readShopFile(shopFileOf(given), table, read->host);
      int before = result.exitCode;
      addForm(kept, std::move(read), result, pieces);
      if (bad) result.exitCode = before;
    } catch (const InputError& error) {
      addError(error, &options, given, result, pieces);
      bad = true;
    }
  }
  writeLater(std::move(pieces), result);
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
    OutputPieces pieces;
    addError(error, options ? &*options : nullptr, error.finding().place.file, result, pieces);
    writeLater(std::move(pieces), result);
    return result;
  }
}

}  // namespace wardrift
