#include "tools/catalogue/not_text.h"

#include <algorithm>
#include <array>

#include "tools/common/text_encoding.h"

namespace wardrift {
namespace {

struct Signature {
  std::string_view start;
  std::string_view id;
};

// Files a modder's folder holds beside a shop file, by their first bytes.
constexpr std::array kSignatures{
    Signature{"MZ", "input.not_shop.windows_program"},
    Signature{"\x7f"
              "ELF",
              "input.not_shop.linux_program"},
    Signature{"PK\x03\x04", "input.not_shop.zip"},
    Signature{"Rar!", "input.not_shop.archive"},
    Signature{"7z\xbc\xaf", "input.not_shop.archive"},
    Signature{"\x89PNG", "input.not_shop.image"},
    Signature{"GIF8", "input.not_shop.image"},
    Signature{"\xff\xd8\xff", "input.not_shop.image"},
    Signature{"%PDF", "input.not_shop.document"},
};

// A byte that no text holds: a control byte other than those editors write
// (tab, line ends, form feed, Ctrl-Z).
bool isBinaryByte(std::uint8_t byte) {
  return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f' &&
         byte != 0x1A;
}

}  // namespace

std::optional<std::string_view> notTextKind(std::span<const std::uint8_t> bytes) {
  if (encodingOf(bytes) == TextEncoding::kUtf16) return std::nullopt;
  // In the first 64 KB, one byte in sixteen that no text holds: a stray NUL
  // in a shop file is a note, a program or compressed data is no shop file.
  std::span<const std::uint8_t> start = bytes.first(std::min<std::size_t>(bytes.size(), 1u << 16));
  auto binary = static_cast<std::size_t>(std::count_if(start.begin(), start.end(), isBinaryByte));
  if (binary < 16 || binary * 16 < start.size()) return std::nullopt;
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  for (const Signature& signature : kSignatures) {
    if (text.starts_with(signature.start)) return signature.id;
  }
  return "input.not_shop.binary";
}

}  // namespace wardrift
