/*
 * Finds the tool's input files and reads them, turning each kind of failure into an InputError
 * with a message to match. shopFileOf and shopFileBeside settle a path without reading the file;
 * readShopFile and readItemTableFile load the bytes with readWholeFile, rule out every failure,
 * and then hand the bytes to the reader or parser. Both run as function try blocks, so memory that
 * runs out while parsing is reported like memory that runs out while loading.
 */
#include "tools/catalogue/input_files.h"

#include <filesystem>
#include <new>

#include "host/host_addresses.h"
#include "tools/catalogue/input_error.h"
#include "tools/catalogue/input_limits.h"
#include "tools/catalogue/not_text.h"
#include "tools/common/codes.h"
#include "tools/common/open_failure.h"
#include "tools/common/utf8_file.h"
#include "tools/common/whole_file.h"

namespace wardrift {
namespace {

namespace fs = std::filesystem;

bool isFile(const fs::path& path) {
  std::error_code error;
  // With an error code passed in, a path that is missing or cannot be queried is simply no file,
  // instead of an exception.
  return fs::is_regular_file(path, error);
}

bool isFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(pathFromUtf8(path), error);
}

// Whole units of 1,048,576 bytes, rounded down: 1,572,864 bytes gives "1", and anything smaller
// than one unit "0".
std::string megabytes(std::uint64_t bytes) {
  return std::to_string(bytes >> 20);
}

// Gives 0 where the size cannot be had, so that the lookup does not throw a filesystem error in
// place of the one being reported.
std::uint64_t sizeOf(const std::string& path) {
  std::error_code error;
  std::uintmax_t size = fs::file_size(pathFromUtf8(path), error);
  return error ? 0 : size;
}

[[noreturn]] void fileTooLarge(const std::string& path) {
  throw InputError(
      code::kCatalogueFileUnreadable,
      {"input.file_too_large", {{"file", path}, {"limit", megabytes(kLargestInputBytes)}}}, {path});
}

// Memory enough for the file and its rows is said as such, with what to do,
// not as the failure's name.
[[noreturn]] void outOfMemory(const std::string& path) {
  // The size is asked of the file system again, because the reader's WholeFile is already
  // destroyed when its handler calls this.
  throw InputError(
      code::kCatalogueFileUnreadable,
      {"input.out_of_memory", {{"file", path}, {"megabytes", megabytes(sizeOf(path))}}}, {path});
}

// The code and message of FILE that cannot be read, said as it is, with the
// shop file's codes of both tools. The plug-in would take a read error for
// the end of the file; the tool says so.
std::pair<std::string_view, std::string_view> whyFileUnreadable(const std::string& path,
                                                                const WholeFile& file) {
  // Tested first: this file did open, and whyNotReadable is given the path alone, not the failed
  // read.
  if (file.failure == WholeFile::Failure::kRead) {
    return {code::kCatalogueFileUnreadable, "input.file_unreadable"};
  }
  switch (whyNotReadable(path)) {
    case OpenFailure::kMissing:
      return {code::kShopMissing, "input.file_missing"};
    case OpenFailure::kHeldOpen:
      return {code::kShopHeldOpen, "input.file_held_open"};
    case OpenFailure::kNoPermission:
      return {code::kShopNoPermission, "input.file_no_permission"};
    case OpenFailure::kFolder:
      return {code::kShopIsAFolder, "input.folder_without_shop"};
    case OpenFailure::kNotAFile:
      return {code::kShopNotAFile, "input.file_not_a_file"};
    case OpenFailure::kOther:
      break;
  }
  return {code::kCatalogueFileUnopenable, "input.file_unopenable"};
}

[[noreturn]] void fileUnreadable(const std::string& path, const WholeFile& file) {
  auto [code, id] = whyFileUnreadable(path, file);
  throw InputError(code, {id, {{"file", path}, {"reason", file.reason}}}, {path});
}

// All table failures share one code; the message id tells them apart. It starts as the general
// one, which a read error, a missing file and kOther keep, and a more exact cause replaces it.
[[noreturn]] void tableUnreadable(const std::string& path, const WholeFile& file) {
  std::vector<MessageArg> args{{"file", path}};
  std::string_view id = "input.table_unreadable";
  if (file.failure == WholeFile::Failure::kTooLarge) {
    id = "input.table_too_large";
    args.push_back({"limit", megabytes(kLargestInputBytes)});
    args.push_back({"positions", std::to_string(host::kItemTableSize)});
  } else if (file.failure == WholeFile::Failure::kOpen) {
    switch (whyNotReadable(path)) {
      case OpenFailure::kHeldOpen:
        id = "input.table_held_open";
        break;
      case OpenFailure::kNoPermission:
        id = "input.table_no_permission";
        break;
      case OpenFailure::kFolder:
        id = "input.table_is_a_folder";
        break;
      case OpenFailure::kNotAFile:
        id = "input.table_not_a_file";
        break;
      case OpenFailure::kMissing:
      case OpenFailure::kOther:
        break;
    }
  }
  // The system's reason goes with the general message alone; the other ids already name the cause.
  if (id == "input.table_unreadable") args.push_back({"reason", file.reason});
  throw InputError(code::kCatalogueTableUnreadable, {id, std::move(args)}, {path});
}

}  // namespace

std::string shopFileOf(const std::string& given) {
  // A path that does not exist is no folder either, so it is returned as given and the later read
  // reports it missing.
  if (!isFolder(given)) return given;
  fs::path folder = pathFromUtf8(given);
  // The order matters where a folder holds both files: the one under data wins.
  for (const fs::path& inside : {folder / "data" / "shopping.dat", folder / "shopping.dat"}) {
    if (isFile(inside)) return utf8FromPath(inside);
  }
  throw InputError(code::kShopIsAFolder, {"input.folder_without_shop", {{"file", given}}}, {given});
}

std::optional<std::string> shopFileBeside(const std::string& programPath) {
  fs::path folder = pathFromUtf8(programPath).parent_path();
  // The first match wins. For a program in game/tools these are game/tools/shopping.dat,
  // game/tools/data/shopping.dat and game/data/shopping.dat.
  for (const fs::path& beside : {folder / "shopping.dat", folder / "data" / "shopping.dat",
                                 folder.parent_path() / "data" / "shopping.dat"}) {
    if (isFile(beside)) return utf8FromPath(beside);
  }
  return std::nullopt;
}

ItemTable readItemTableFile(const std::string& path, std::optional<std::uint32_t> itemCount) try {
  WholeFile file = readWholeFile(path, kLargestInputBytes);
  // tableUnreadable does not return, so the bytes below come from a complete read.
  if (file.failure != WholeFile::Failure::kNone) tableUnreadable(path, file);
  ItemTableLines positions = parseItemTable(
      std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()), path);
  // A given count wins even when it is 0 or differs from the positions read; ItemTable::searched
  // caps it later. The cast loses nothing: each position takes several bytes of a file whose size
  // fits in 32 bits.
  std::uint32_t count = itemCount.value_or(static_cast<std::uint32_t>(positions.size()));
  return ItemTable{std::move(positions), count, charsetOf(file.bytes)};
} catch (const std::bad_alloc&) {
  outOfMemory(path);
}

ShopReading readShopFile(const std::string& path, std::optional<ItemTable> table,
                         OfflineHost& host) try {
  WholeFile file = readWholeFile(path, kLargestInputBytes);
  // Handled apart from the other failures, since whyFileUnreadable has no case for a file past the
  // limit.
  if (file.failure == WholeFile::Failure::kTooLarge) fileTooLarge(path);
  if (file.failure != WholeFile::Failure::kNone) fileUnreadable(path, file);
  // Has to run before the bytes are moved into readShop. The kind is itself the message id; UTF-16
  // text gives none and goes on to the reader.
  if (std::optional<std::string_view> kind = notTextKind(file.bytes)) {
    throw InputError(code::kShopNotText, {*kind, {{"file", path}}}, {path});
  }
  return readShop(path, std::move(file.bytes), std::move(table), host);
} catch (const std::bad_alloc&) {
  outOfMemory(path);
}

}  // namespace wardrift
