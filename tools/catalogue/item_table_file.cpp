#include "tools/catalogue/item_table_file.h"

#include <algorithm>

#include "host/host_addresses.h"
#include "tools/catalogue/input_error.h"
#include "tools/common/codes.h"
#include "tools/common/text_encoding.h"

namespace wardrift {
namespace {

// A comma too, as in the shop file: no name the game can look up holds one.
bool isFieldSeparator(char c) {
  return c == ' ' || c == '\t' || c == ',';
}

// The next line of `text`, taken off it: a line ends at LF, CR LF or a CR
// alone, whichever an editor wrote.
std::string_view takeLine(std::string_view& text) {
  std::size_t end = text.find_first_of("\r\n");
  std::string_view line = text.substr(0, end);
  if (end == std::string_view::npos) {
    text = {};
  } else {
    bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crLf ? 2 : 1));
  }
  return line;
}

std::vector<std::string_view> fieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && isFieldSeparator(line[pos])) ++pos;
    if (pos == line.size()) return fields;
    std::size_t end = pos;
    while (end < line.size() && !isFieldSeparator(line[end])) ++end;
    fields.push_back(line.substr(pos, end - pos));
    pos = end;
  }
}

// 0 or 1 for a decimal integer, none for anything else. Read digit by digit,
// so that a flag of any size counts (256 must not wrap to 0).
std::optional<std::uint8_t> flagOf(std::string_view text) {
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::uint8_t flag = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    if (c != '0') flag = 1;
  }
  return flag;
}

}  // namespace

std::uint32_t ItemTable::searched() const {
  return std::min(itemCount, host::kItemTableSize);
}

ItemTableLines parseItemTable(std::string_view text, std::string_view fileName) {
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                      text.size());
  switch (encodingOf(bytes)) {
    case TextEncoding::kUtf16:
      throw InputError(code::kTableUtf16, {"table.utf16", {{"file", std::string(fileName)}}},
                       {std::string(fileName)});
    case TextEncoding::kUtf8WithMark:
      text.remove_prefix(kUtf8ByteOrderMark.size());
      break;
    case TextEncoding::kSingleByte:
      break;
  }
  ItemTableLines items;
  for (std::uint32_t lineNumber = 1; !text.empty(); ++lineNumber) {
    std::string_view line = takeLine(text);
    auto fail = [&](std::string_view code, Message message) {
      throw InputError(code, std::move(message), {std::string(fileName), lineNumber});
    };
    std::vector<std::string_view> fields = fieldsOf(line);
    if (fields.empty() || fields[0].starts_with('#')) continue;
    if (fields.size() == 1) fail(code::kTableNoFlag, {"table.no_flag", {}});
    if (fields.size() > 2) fail(code::kTableMoreThanNameFlag, {"table.more_than_name_flag", {}});
    std::optional<std::uint8_t> flag = flagOf(fields[1]);
    if (!flag) {
      fail(code::kTableFlagNotInteger,
           {"table.flag_not_integer", {{"flag", std::string(fields[1])}}});
    }
    items.emplace_back(std::string(fields[0]), *flag);
  }
  return items;
}

}  // namespace wardrift
