// Rules over the bytes of the file: what an editor wrote that the reader's
// single-byte text mode takes otherwise.
#include <algorithm>

#include "catalogue/line_pieces.h"
#include "catalogue/tokens.h"
#include "tools/catalogue/note_rules.h"
#include "tools/common/codes.h"

namespace wardrift {
namespace {

// A byte that the reader takes as part of a field.
bool isFieldByte(std::uint8_t byte) {
  // NUL and Ctrl-Z are tested apart from the delimiters because they end what is read instead of
  // parting two fields. The rules below rest on this test to tell a loss that matters from stray
  // blanks.
  return byte != '\0' && byte != kCtrlZ && !isTokenDelimiter(static_cast<char>(byte));
}

bool hasFieldByte(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return isFieldByte(static_cast<std::uint8_t>(c)); });
}

// Lone CRs with a field after them in the same piece: line ends that an
// editor shows and the reader does not see.
std::size_t hiddenLineEnds(std::string_view piece) {
  // Text after a NUL is nulByteNote's matter, so CRs there are not counted. Without a NUL, find
  // gives npos and substr keeps the whole piece.
  std::string_view text = piece.substr(0, piece.find('\0'));
  std::size_t count = 0;
  bool fieldAfter = false;
  // Going backwards, one flag tells whether a field follows, so one pass is enough. In "a\rb\rc"
  // both CRs count, giving 2; in "a\r" the CR has no field after it and the result is 0.
  for (std::size_t i = text.size(); i-- > 0;) {
    if (text[i] == '\r' && fieldAfter) ++count;
    if (isFieldByte(static_cast<std::uint8_t>(text[i]))) fieldAfter = true;
  }
  return count;
}

bool singleByteText(const ShopReading& shop) {
  // UTF-8 counts as single-byte text here, with or without its mark; only UTF-16 is left out.
  return shop.encoding != TextEncoding::kUtf16;
}

// A note on the file as a whole, at `line`.
Finding fileNote(const ShopReading& shop, std::uint32_t line, Finding finding) {
  finding.place = {shop.fileName, line};
  return finding;
}

// The run of field bytes at the end of `text`, and at its start.
std::string_view lastField(std::string_view text) {
  // Empty when `text` ends in a delimiter, which cutLineNote takes as a sign that the cut fell
  // between fields.
  std::size_t start = text.size();
  while (start > 0 && isFieldByte(static_cast<std::uint8_t>(text[start - 1]))) --start;
  return text.substr(start);
}
std::string_view firstField(std::string_view text) {
  std::size_t end = 0;
  while (end < text.size() && isFieldByte(static_cast<std::uint8_t>(text[end]))) ++end;
  return text.substr(0, end);
}

}  // namespace

std::optional<Finding> utf16Note(const ShopReading& shop) {
  if (singleByteText(shop)) return std::nullopt;
  return fileNote(shop, 1,
                  noteFinding(code::kShopUtf16, {"shop.utf16", {}}, {"todo.save_single_byte", {}}));
}

std::optional<Finding> byteOrderMarkNote(const ShopReading& shop) {
  if (shop.encoding != TextEncoding::kUtf8WithMark) return std::nullopt;
  // The mark stands directly before the first word, so the reader's first field is the mark and
  // "section" together and no longer equals "section". Taking the mark off shows what the line
  // would have been.
  Fields fields = fieldsOf(shop.rows[0].text().substr(kUtf8ByteOrderMark.size()));
  bool hidesSection = !fields.empty() && fields[0] == "section";
  Message message{hidesSection ? "shop.byte_order_mark_hides_section" : "shop.byte_order_mark", {}};
  return fileNote(shop, 1,
                  noteFinding(code::kShopByteOrderMark, message, {"todo.save_without_mark", {}}));
}

std::optional<Finding> crOnlyNote(const ShopReading& shop) {
  // hasLineFeed decides between this note and loneCrNote: a file without a line feed gets one note
  // for the whole, any other gets them row by row, so no CR is reported by both.
  if (!singleByteText(shop) || shop.hasLineFeed) return std::nullopt;
  std::size_t hidden = 0;
  for (const PieceRow& row : shop.rows) hidden += hiddenLineEnds(row.text());
  if (hidden == 0) return std::nullopt;
  Message message{hidden == 1 ? "shop.cr_only.one" : "shop.cr_only.other",
                  {numberArg("count", hidden)}};
  return fileNote(shop, 1,
                  noteFinding(code::kShopCrOnlyLineEnds, message, {"todo.save_line_ends", {}}));
}

std::optional<Finding> ctrlZNote(const ShopReading& shop) {
  std::span<const std::uint8_t> bytes = shop.bytes;
  auto stop = std::find(bytes.begin(), bytes.end(), kCtrlZ);
  // A Ctrl-Z followed only by delimiters, NULs or more Ctrl-Zs hides no field and gets no note.
  if (stop == bytes.end() || std::none_of(stop + 1, bytes.end(), isFieldByte)) return std::nullopt;
  auto lineFeeds = [](auto from, auto to) {
    return static_cast<std::size_t>(std::count(from, to, std::uint8_t{'\n'}));
  };
  std::size_t line = 1 + lineFeeds(bytes.begin(), stop);
  // Searching backwards from the Ctrl-Z, base() gives the byte just after the last line feed, or
  // the file's first byte when there is none.
  auto lineStart = std::find(std::make_reverse_iterator(stop), bytes.rend(), '\n').base();
  std::size_t lastLine = line + lineFeeds(stop, bytes.end()) - (bytes.back() == '\n' ? 1 : 0);
  auto left = static_cast<std::size_t>(bytes.end() - stop);
  Message message{left == 1 ? "shop.ctrl_z.one" : "shop.ctrl_z.other",
                  {numberArg("byte", static_cast<std::uint64_t>(stop - lineStart + 1)),
                   numberArg("count", left), numberArg("last_line", lastLine)}};
  return fileNote(shop, static_cast<std::uint32_t>(line),
                  noteFinding(code::kShopCtrlZ, message, {"todo.remove_ctrl_z", {}}));
}

std::optional<Finding> charsetNote(const ShopReading& shop) {
  if (!shop.table) return std::nullopt;
  Charset table = shop.table->charset;
  // ASCII bytes mean the same in either charset, so names can fail to match only when both files
  // go beyond ASCII in different ways.
  if (table == Charset::kAscii || shop.charset == Charset::kAscii || table == shop.charset) {
    return std::nullopt;
  }
  bool tableUtf8 = table == Charset::kUtf8;
  return fileNote(shop, 1,
                  noteFinding(code::kTableOtherCharset,
                              {tableUtf8 ? "table.utf8_shop_ansi" : "table.ansi_shop_utf8", {}},
                              {"todo.same_charset", {}}));
}

std::optional<Finding> loneCrNote(const ShopReading& shop, std::size_t row) {
  if (!singleByteText(shop) || !shop.hasLineFeed) return std::nullopt;
  std::size_t hidden = hiddenLineEnds(shop.rows[row].text());
  if (hidden == 0) return std::nullopt;
  Message message{hidden == 1 ? "shop.lone_cr.one" : "shop.lone_cr.other",
                  {numberArg("count", hidden)}};
  return noteFinding(code::kShopLoneCr, message, {"todo.save_line_ends", {}});
}

std::optional<Finding> nulByteNote(const ShopReading& shop, std::size_t row) {
  const PieceRow& piece = shop.rows[row];
  std::size_t nul = piece.text().find('\0');
  if (!singleByteText(shop) || nul == std::string::npos) return std::nullopt;
  std::string_view rest = piece.text().substr(nul + 1);
  if (!hasFieldByte(rest)) return std::nullopt;
  // Pieces are numbered from 1 and those before this one are full, so their bytes are added. With
  // pieces of 511 bytes, a NUL at index 4 of piece 2 is byte 511 + 4 + 1 = 516 of the line.
  std::size_t byteOfLine = (piece.number - 1) * kMaxPieceBytes + nul + 1;
  std::size_t lost = rest.size();
  Message message{lost == 1 ? "shop.nul_byte.one" : "shop.nul_byte.other",
                  {numberArg("byte", byteOfLine), numberArg("count", lost)}};
  return noteFinding(code::kShopNulByte, message, {"todo.remove_nul", {}});
}

std::optional<Finding> cutLineNote(const ShopReading& shop, std::size_t row) {
  const PieceRow& piece = shop.rows[row];
  // A blank piece changes nothing; lone CRs have a note of their own.
  Fields fields = piece.fields();
  // Only a later piece of a line is the result of a cut. This test also makes `row - 1` below
  // valid, and fields[0] exists because the piece is not blank.
  if (!singleByteText(shop) || piece.number == 1 || fields.empty()) return std::nullopt;
  const PieceRow& before = shop.rows[row - 1];
  if (hiddenLineEnds(before.text()) > 0 || hiddenLineEnds(piece.text()) > 0) return std::nullopt;
  std::vector<MessageArg> args{
      numberArg("line", piece.line),     numberArg("length", piece.lineBytes),
      numberArg("most", kMaxPieceBytes), numberArg("cut", (piece.number - 1) * kMaxPieceBytes),
      numberArg("piece", piece.number),  fieldArg(shop, "first", fields[0])};
  bool endsSection = shop.clothesEnd == row;
  std::string_view id = endsSection ? "shop.cut_line_ends_section" : "shop.cut_line";
  std::string_view tail = lastField(before.text());
  std::string_view head = firstField(piece.text());
  // The cut went through a field only if field bytes touch it on both sides: "jac" and "ket" are
  // shown joined as "jacket". A NUL in the piece before ends its text early, so its last bytes
  // never were half of a read field.
  if (before.text().find('\0') == std::string::npos && !tail.empty() && !head.empty()) {
    id = endsSection ? "shop.cut_field_ends_section" : "shop.cut_field";
    args.push_back(fieldArg(shop, "field", std::string(tail) + std::string(head)));
    args.push_back(numberArg("before", before.number));
    args.push_back(fieldArg(shop, "tail", tail));
    args.push_back(fieldArg(shop, "head", head));
  }
  return noteFinding(code::kShopCutLine, {id, std::move(args)},
                     {"todo.shorten_line", {numberArg("shortest", kMaxPieceBytes - 1)}});
}

}  // namespace wardrift
