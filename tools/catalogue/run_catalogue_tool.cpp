#include "tools/catalogue/run_catalogue_tool.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <string_view>

#include "catalogue/load_catalogue.h"
#include "tools/catalogue/arguments.h"
#include "tools/catalogue/draw.h"
#include "tools/catalogue/item_table_file.h"
#include "tools/catalogue/picks.h"
#include "tools/catalogue/reading_log.h"
#include "tools/catalogue/report.h"
#include "tools/common/native_path.h"
#include "tools/common/offline_host.h"
#include "tools/common/whole_file.h"

namespace wardrift {
namespace {

int fail(std::FILE* err, std::string message) {
  // A name given on the command line may hold a line break; the error stays
  // one line.
  std::replace_if(
      message.begin(), message.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  std::fprintf(err, "wardrift-catalogue: %s\n", message.c_str());
  return kExitBadInput;
}

bool write(std::FILE* out, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

// Loads TABLE into the host; none on success, else the error line.
std::optional<std::string> useItemTableFile(const ToolOptions& options, OfflineHost& host,
                                            std::optional<ItemTableSummary>& summary) {
  WholeFile file = readWholeFile(*options.itemTable);
  if (file.failure != WholeFile::Failure::kNone) {
    return "cannot read TABLE " + *options.itemTable + ": " + file.reason;
  }
  std::string error;
  std::optional<ItemTableLines> items =
      parseItemTable(std::string(file.bytes.begin(), file.bytes.end()), error);
  if (!items) return "TABLE " + *options.itemTable + " " + error;
  std::uint32_t itemCount =
      options.itemCount ? *options.itemCount : static_cast<std::uint32_t>(items->size());
  summary = ItemTableSummary{items->size(), itemCount};
  host.useItemTable(std::move(*items), itemCount);
  return std::nullopt;
}

// Reads FILE with the plug-in's own reader; none on success, else the error.
std::optional<std::string> readShopFile(const std::string& path, ClothesCatalogue& catalogue,
                                        OfflineHost& host, ReadingLog& log) {
  FileByteSource file(nativePath(path).c_str());
  if (!file.isOpen()) return "cannot open FILE " + path + ": " + std::strerror(errno);
  if (readCatalogue(file, catalogue, host, &log) == CatalogueRead::kOutOfMemory) {
    return "out of memory while reading FILE " + path;
  }
  // The reader takes a read error for the end of the file; the tool says so.
  if (file.failed()) return "cannot read FILE " + path + ": " + std::strerror(errno);
  return std::nullopt;
}

int writeResult(const ToolOptions& options, const ClothesCatalogue& catalogue, OfflineHost& host,
                const ReadingLog& log, const std::optional<ItemTableSummary>& table,
                std::FILE* out) {
  bool written = true;
  switch (options.form) {
    case ToolForm::kReport:
      written = write(out, formatReport(log, catalogue, host, table));
      break;
    case ToolForm::kPicks:
      written = write(out, formatPicks(catalogue, host));
      break;
    case ToolForm::kDraw: {
      // The tool's fixed seed, by the single-seed initialisation; the plug-in
      // always seeds from the random device.
      std::mt19937 engine(options.seed);
      for (std::uint32_t i = 0; i < options.drawCount && written; ++i) {
        written = write(out, drawOutfit(catalogue, host, engine));
      }
      break;
    }
    case ToolForm::kHelp:
      written = write(out, kUsage);
      break;
  }
  return std::fflush(out) == 0 && written ? kExitDone : kExitOutputFailed;
}

}  // namespace

int runCatalogueTool(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  std::variant<ToolOptions, ArgumentError> parsed = parseArguments(args);
  if (auto* error = std::get_if<ArgumentError>(&parsed)) {
    return fail(err, error->message + " (see --help)");
  }
  const ToolOptions& options = std::get<ToolOptions>(parsed);

  OfflineHost host;
  ClothesCatalogue catalogue;
  ReadingLog log;
  std::optional<ItemTableSummary> table;
  if (options.form != ToolForm::kHelp) {
    if (options.itemTable) {
      if (auto error = useItemTableFile(options, host, table)) return fail(err, *error);
    }
    if (auto error = readShopFile(options.file, catalogue, host, log)) return fail(err, *error);
  }
  if (int status = writeResult(options, catalogue, host, log, table, out); status != kExitDone) {
    std::fprintf(err, "wardrift-catalogue: cannot write the output\n");
    return status;
  }
  return kExitDone;
}

}  // namespace wardrift
