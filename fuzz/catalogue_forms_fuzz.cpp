// Every output form of the catalogue tool on one shop file of arbitrary
// bytes: the report, --check, --why (a name of the file, and one a letter
// short of it), --picks, --draw, and the JSON of the report, --check and
// --why. The item table is made from the first fields of the file's lines. A broken
// invariant aborts; reading outside a buffer is caught by the sanitizer.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "catalogue/byte_source.h"
#include "catalogue/line_pieces.h"
#include "shop_input.h"
#include "tools/catalogue/check.h"
#include "tools/catalogue/draw.h"
#include "tools/catalogue/json_values.h"
#include "tools/catalogue/output.h"
#include "tools/catalogue/picks.h"
#include "tools/catalogue/report.h"
#include "tools/catalogue/shop_reading.h"
#include "tools/catalogue/why.h"

namespace wardrift::fuzz {
namespace {

// The table: the first field of each line, flagged by the seed's bits.
std::optional<ItemTable> tableOf(const ShopInput& input) {
  if (input.tableSeed % 4 == 0) return std::nullopt;
  ItemTable table{{}, input.itemCount % 700};
  std::string_view text = input.text();
  for (std::size_t at = 0; at < text.size() && table.positions.size() < 600;) {
    std::size_t end = std::min(text.find('\n', at), text.size());
    Fields fields = fieldsOf(text.substr(at, std::min<std::size_t>(end - at, kMaxPieceBytes)));
    at = end + 1;
    if (fields.empty()) continue;
    auto bit = static_cast<std::uint8_t>(input.tableSeed >> (table.positions.size() % 64) & 1);
    table.positions.emplace_back(std::string(fields[0]), bit);
  }
  if (table.positions.empty()) return std::nullopt;
  return table;
}

// Nothing a terminal acts on: no C0 control but LF (and TAB where the form
// separates with it), no DEL.
void requireShown(std::string_view text, bool tabs, const char* form) {
  bool clean = std::none_of(text.begin(), text.end(), [&](char c) {
    auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && byte != '\n' && !(tabs && byte == '\t')) || byte == 0x7F;
  });
  require(clean, form);
}

// The rows are the reader's pieces, each the bytes of the file it views, in
// order, and no more of them.
void requireRowsArePieces(const ShopReading& shop) {
  MemoryByteSource source(shop.bytes);
  LinePieceReader reader(source);
  std::size_t row = 0;
  for (; reader.next(); ++row) {
    require(row < shop.rows.size(), "a row for each piece");
    std::string_view piece(reader.piece(), reader.pieceLength() - (reader.endsLine() ? 1 : 0));
    require(shop.rows[row].text() == piece, "a row views the bytes of its piece");
    require(shop.rows[row].endsLine == reader.endsLine(), "a row ends a line as its piece does");
  }
  require(row == shop.rows.size(), "no row without its piece");
}

std::string whyName(const ShopReading& shop, std::uint64_t seed) {
  if (shop.rows.empty()) return "hat";
  Fields fields = shop.rows[seed % shop.rows.size()].fields();
  return fields.empty() ? "hat" : std::string(fields[0]);
}

// The JSON object `write` makes, as --json writes it.
void requireJson(const std::function<void(JsonLine&)>& write, const char* form) {
  std::string text = textOf([&](Output& output) {
    JsonLine json(output, form, "shop.dat");
    write(json);
    json.finish();
  });
  require(text.find('\n') == text.size() - 1, "a JSON form is one line");
  // JSON escapes the C0 controls; DEL it may keep.
  require(std::none_of(text.begin(), text.end() - 1,
                       [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
          form);
  auto object = nlohmann::json::parse(text, nullptr, false);
  require(!object.is_discarded() && object.is_object(), "a JSON form is one object");
}

}  // namespace
}  // namespace wardrift::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wardrift;
  using namespace wardrift::fuzz;
  ShopInput input = splitShopInput(data, size);
  std::optional<ItemTable> table = tableOf(input);
  OfflineHost host;
  ShopReading shop = readShop("shop.dat", std::move(input.file), std::move(table), host);
  requireRowsArePieces(shop);

  requireShown(textOf([&](Output& output) { writeReport(shop, host, output); }), false,
               "the report shows no control byte");
  std::size_t told = 0;
  std::string check = textOf([&](Output& output) { told = writeCheck(shop, {}, output); });
  require(told == shop.notes.size() + shop.rejections.size(), "--check tells every finding");
  require(told == checkedCount(shop, {}), "--check's status counts what it tells");
  require(static_cast<std::size_t>(std::count(check.begin(), check.end(), '\n')) == told,
          "--check is one line a finding");
  requireShown(check, false, "--check shows no control byte");
  std::string name = whyName(shop, input.tableSeed);
  for (std::string_view asked : {std::string_view(name), std::string_view(name).substr(1)}) {
    requireShown(textOf([&](Output& output) { writeWhy(shop, host, asked, output); }), false,
                 "--why shows no control byte, of the name and of a near name");
  }
  requireShown(textOf([&](Output& output) { writePicks(shop.catalogue, host, output); }), true,
               "--picks shows no control byte");
  std::mt19937 engine(static_cast<std::uint32_t>(input.tableSeed));
  for (int i = 0; i < 3; ++i) {
    requireShown(drawOutfit(shop.catalogue, host, engine), true, "--draw shows no control byte");
  }

  requireJson([&](JsonLine& json) { writeReportJson(shop, host, json); }, "the report's JSON");
  requireJson([&](JsonLine& json) { writeCheckJson(shop, {}, json); }, "--check's JSON");
  requireJson([&](JsonLine& json) { writeWhyJson(shop, host, name, json); }, "--why's JSON");
  return 0;
}
