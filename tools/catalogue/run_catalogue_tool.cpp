#include "tools/catalogue/run_catalogue_tool.h"

#include <optional>
#include <random>
#include <string_view>

#include "tools/catalogue/arguments.h"
#include "tools/catalogue/draw.h"
#include "tools/catalogue/item_table_file.h"
#include "tools/catalogue/picks.h"
#include "tools/catalogue/piece_row.h"
#include "tools/catalogue/report.h"
#include "tools/catalogue/shop_reading.h"
#include "tools/catalogue/why.h"
#include "tools/common/exit_codes.h"
#include "tools/common/offline_host.h"
#include "tools/common/one_line_error.h"
#include "tools/common/text_output.h"
#include "tools/common/wardrift_version.h"
#include "tools/common/whole_file.h"

namespace wardrift {
namespace {

constexpr std::string_view kTool = "wardrift-catalogue";

int fail(std::FILE* err, std::string_view message) {
  std::fputs(oneLineError(kTool, message).c_str(), err);
  return kExitBadInput;
}

bool write(std::FILE* out, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

// Reads TABLE; none on success, else the error line.
std::optional<std::string> readItemTableFile(const ToolOptions& options,
                                             std::optional<ItemTable>& table) {
  WholeFile file = readWholeFile(*options.itemTable);
  if (file.failure != WholeFile::Failure::kNone) {
    return "cannot read TABLE " + *options.itemTable + ": " + file.reason;
  }
  ItemTableError error;
  std::optional<ItemTableLines> positions =
      parseItemTable(std::string(file.bytes.begin(), file.bytes.end()), error);
  if (!positions) {
    // A line is named as the notes name theirs, for editors to jump to.
    if (error.line == 0) return "TABLE " + *options.itemTable + " " + error.what;
    return placePrefix(*options.itemTable, Place{error.line}) + " " + error.what;
  }
  std::uint32_t itemCount =
      options.itemCount ? *options.itemCount : static_cast<std::uint32_t>(positions->size());
  table = ItemTable{std::move(*positions), itemCount};
  return std::nullopt;
}

// Writes the form's output; whether all of it was written.
bool writeResult(const ToolOptions& options, const ShopReading* shop, OfflineHost& host,
                 std::string_view textLineEnd, std::FILE* out) {
  auto text = [&](std::string_view lines) {
    LineEndStream stream(out, textLineEnd);
    return static_cast<bool>(stream << lines);
  };
  switch (options.form) {
    case ToolForm::kHelp:
      return text(kUsage);
    case ToolForm::kVersion:
      return text(versionLine(kTool));
    case ToolForm::kReport:
      return text(formatReport(*shop, host));
    case ToolForm::kCheck:
      return text(formatCheck(*shop));
    case ToolForm::kWhy:
      return text(formatWhy(*shop, host, options.whyName));
    case ToolForm::kPicks:
      return write(out, formatPicks(shop->catalogue, host));
    case ToolForm::kDraw: {
      // The tool's fixed seed, by the single-seed initialisation; the plug-in
      // always seeds from the random device.
      std::mt19937 engine(options.seed);
      bool written = true;
      for (std::uint32_t i = 0; i < options.drawCount && written; ++i) {
        written = write(out, drawOutfit(shop->catalogue, host, engine));
      }
      return written;
    }
  }
  return false;
}

// Reads TABLE and FILE into `shop`; none on success, else the error line.
std::optional<std::string> readInputs(const ToolOptions& options, OfflineHost& host,
                                      std::optional<ShopReading>& shop) {
  std::optional<ItemTable> table;
  if (options.itemTable) {
    if (auto error = readItemTableFile(options, table)) return error;
  }
  WholeFile file = readWholeFile(options.file);
  if (file.failure == WholeFile::Failure::kOpen) {
    return "cannot open FILE " + options.file + ": " + file.reason;
  }
  // The plug-in would take a read error for the end of the file; the tool
  // says so.
  if (file.failure != WholeFile::Failure::kNone) {
    return "cannot read FILE " + options.file + ": " + file.reason;
  }
  shop = readShop(options.file, std::move(file.bytes), std::move(table), host);
  return std::nullopt;
}

}  // namespace

int runCatalogueTool(const std::vector<std::string>& args, std::FILE* out, std::FILE* err,
                     std::string_view textLineEnd) {
  ParsedArguments<ToolOptions> parsed = parseArguments(args);
  if (auto* error = std::get_if<ArgumentError>(&parsed)) {
    return fail(err, error->message + " (see --help)");
  }
  const ToolOptions& options = std::get<ToolOptions>(parsed);

  OfflineHost host;
  std::optional<ShopReading> shop;
  if (options.form != ToolForm::kHelp && options.form != ToolForm::kVersion) {
    if (auto error = readInputs(options, host, shop)) return fail(err, *error);
  }
  bool written = writeResult(options, shop ? &*shop : nullptr, host, textLineEnd, out);
  if (std::fflush(out) != 0 || !written) {
    std::fputs(oneLineError(kTool, "cannot write the output").c_str(), err);
    // With --check, 1 says that the file is not clean.
    return options.form == ToolForm::kCheck ? kExitBadInput : kExitOutputFailed;
  }
  if (options.form == ToolForm::kCheck && shop->hasProblems()) return kExitProblemsFound;
  return kExitDone;
}

}  // namespace wardrift
