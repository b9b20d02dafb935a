#include "tools/catalogue/run_catalogue_tool.h"

#include <filesystem>
#include <optional>
#include <random>
#include <string_view>

#include "tools/catalogue/arguments.h"
#include "tools/catalogue/catalogue_messages.h"
#include "tools/catalogue/check.h"
#include "tools/catalogue/draw.h"
#include "tools/catalogue/input_error.h"
#include "tools/catalogue/item_table_file.h"
#include "tools/catalogue/json_values.h"
#include "tools/catalogue/picks.h"
#include "tools/catalogue/report.h"
#include "tools/catalogue/shop_reading.h"
#include "tools/catalogue/why.h"
#include "tools/common/codes.h"
#include "tools/common/exit_codes.h"
#include "tools/common/offline_host.h"
#include "tools/common/one_line_error.h"
#include "tools/common/utf8_file.h"
#include "tools/common/wardrift_version.h"
#include "tools/common/whole_file.h"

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

bool exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(pathFromUtf8(path), error);
}

ItemTable readItemTableFile(const ToolOptions& options) {
  const std::string& path = *options.itemTable;
  WholeFile file = readWholeFile(path);
  if (file.failure != WholeFile::Failure::kNone) {
    throw InputError(code::kCatalogueTableUnreadable,
                     {"input.table_unreadable", {{"file", path}, {"reason", file.reason}}}, {path});
  }
  ItemTableLines positions = parseItemTable(
      std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()), path);
  std::uint32_t itemCount =
      options.itemCount ? *options.itemCount : static_cast<std::uint32_t>(positions.size());
  return ItemTable{std::move(positions), itemCount};
}

// Reads TABLE and FILE.
ShopReading readInputs(const ToolOptions& options, OfflineHost& host) {
  std::optional<ItemTable> table;
  if (options.itemTable) table = readItemTableFile(options);
  WholeFile file = readWholeFile(options.file);
  Message because{"", {{"file", options.file}, {"reason", file.reason}}};
  if (file.failure == WholeFile::Failure::kOpen) {
    bool missing = !exists(options.file);
    because.id = missing ? "input.file_missing" : "input.file_unopenable";
    throw InputError(missing ? code::kShopMissing : code::kCatalogueFileUnopenable, because,
                     {options.file});
  }
  // The plug-in would take a read error for the end of the file; the tool
  // says so.
  if (file.failure != WholeFile::Failure::kNone) {
    because.id = "input.file_unreadable";
    throw InputError(code::kCatalogueFileUnreadable, because, {options.file});
  }
  return readShop(options.file, std::move(file.bytes), std::move(table), host);
}

// One JSON object: the members every form begins with, then the form's.
std::string jsonText(const ToolOptions& options, Json members) {
  Json object = formJson(formName(options.form), options.file);
  for (auto& [key, value] : members.items()) object[key] = std::move(value);
  return oneLineJson(object) + "\n";
}

// The form's output, once FILE is read.
ToolResult resultOf(const ToolOptions& options, const ShopReading& shop, OfflineHost& host) {
  ToolResult result;
  switch (options.form) {
    case ToolForm::kReport:
      result.out =
          options.json ? jsonText(options, reportJson(shop, host)) : formatReport(shop, host);
      break;
    case ToolForm::kCheck: {
      std::vector<Finding> findings = checkedFindings(shop, options.ignored);
      result.out = options.json ? jsonText(options, checkJson(findings, options.ignored))
                                : formatCheck(findings);
      if (!findings.empty()) result.exitCode = kExitProblemsFound;
      // With --check, 1 says that the file is not clean.
      result.exitCodeIfUnwritten = kExitBadInput;
      break;
    }
    case ToolForm::kWhy:
      result.out = options.json ? jsonText(options, whyJson(shop, host, options.whyName))
                                : formatWhy(shop, host, options.whyName);
      break;
    case ToolForm::kPicks:
      result.out = formatPicks(shop.catalogue, host);
      result.lineEnds = LineEnds::kLfOnly;
      break;
    case ToolForm::kDraw: {
      // The tool's fixed seed, by the single-seed initialisation; the plug-in
      // always seeds from the random device.
      std::mt19937 engine(options.seed);
      for (std::uint32_t i = 0; i < options.drawCount; ++i) {
        result.out += drawOutfit(shop.catalogue, host, engine);
      }
      result.lineEnds = LineEnds::kLfOnly;
      break;
    }
    case ToolForm::kHelp:
    case ToolForm::kVersion:
      break;
  }
  result.forPrograms = options.json || result.lineEnds == LineEnds::kLfOnly;
  return result;
}

ToolResult failed(const InputError& error, const std::optional<ToolOptions>& options) {
  ToolResult result;
  result.exitCode = kExitBadInput;
  result.err = oneLineError(kTool, errorText(error));
  if (options && options->json) {
    result.out = jsonText(*options, {{"error", findingJson(error.finding(), catalogueMessages())}});
    result.forPrograms = true;
  }
  return result;
}

}  // namespace

ToolResult runCatalogueTool(const std::vector<std::string>& args, const ToolContext&) {
  std::optional<ToolOptions> options;
  try {
    options = parseArguments(args);
    if (options->form == ToolForm::kHelp || options->form == ToolForm::kVersion) {
      ToolResult result;
      result.out = options->form == ToolForm::kHelp ? usageText() : versionLine(kTool);
      return result;
    }
    OfflineHost host;
    ShopReading shop = readInputs(*options, host);
    return resultOf(*options, shop, host);
  } catch (const InputError& error) {
    return failed(error, options);
  }
}

}  // namespace wardrift
