/*
 * Turns the shop file's bytes into per-slot key pairs in stages: text mode translation, pieces,
 * tokens, then a walk over the pieces steered by two flags. Pairs are taken only after a prices
 * section line and a later Clothes one, up to the first end line after that. The item table is
 * consulted through lookUp, which knows nothing of the parsing. No stage reports an error: a line
 * that does not fit is skipped.
 */
#include "plain_reader.h"

#include <cstdint>
#include <limits>

namespace wardrift::plain {
namespace {

// What text mode makes of the bytes: each CR LF becomes LF, and the first
// Ctrl-Z ends the text.
std::string textModeText(std::span<const std::uint8_t> bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char c = static_cast<char>(bytes[i]);
    if (c == '\x1a') break;
    // Only a CR right before an LF goes; a lone one stays and later separates tokens.
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += c;
  }
  return text;
}

// The lines, each with its LF, cut into pieces of at most 511 bytes.
std::vector<std::string> linePieces(const std::string& text) {
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : text) {
    piece += c;
    // A 600-byte line gives pieces of 511 and 89 bytes, and the second is then parsed as a line of
    // its own.
    if (c == '\n' || piece.size() == 511) {
      pieces.push_back(piece);
      piece.clear();
    }
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

bool isDelimiter(char c) {
  return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n';
}

// The tokens of a piece, up to its first NUL.
std::vector<std::string> tokensOf(const std::string& piece) {
  std::vector<std::string> tokens;
  std::string token;
  for (char c : piece) {
    if (c == '\0') break;
    if (isDelimiter(c)) {
      if (!token.empty()) tokens.push_back(token);
      token.clear();
    } else {
      token += c;
    }
  }
  if (!token.empty()) tokens.push_back(token);
  return tokens;
}

char lowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameIgnoringAsciiCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  }
  return true;
}

// White space, one sign, decimal digits up to the first other byte; no digit
// gives 0, and a value beyond 32 bits the nearest limit.
std::int32_t slotNumber(const std::string& token) {
  std::size_t i = 0;
  while (i < token.size() && (token[i] == ' ' || (token[i] >= '\t' && token[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
    negative = token[i] == '-';
    ++i;
  }
  std::int64_t value = 0;
  const std::int64_t limit = std::int64_t{1} << 32;  // beyond either end of the range
  for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
    value = value * 10 + (token[i] - '0');
    // Clamped after each digit, so the next multiplication by ten cannot overflow 64 bits however
    // long the number is.
    if (value > limit) value = limit;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (value < std::numeric_limits<std::int32_t>::min()) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

Listing lookUp(const ItemTable& items, std::uint32_t key) {
  // The flags are read at the same index, so they must reach at least as far as the keys scanned.
  for (std::uint64_t i = 0; i < items.count && i < 560 && i < items.keys.size(); ++i) {
    if (items.keys[i] == key) return items.flags[i] != 0 ? Listing::kFlagged : Listing::kNotFlagged;
  }
  return Listing::kNotListed;
}

Catalogue readShopFile(std::span<const std::uint8_t> bytes, const ItemTable& items,
                       const KeyFunction& keyOf) {
  Catalogue catalogue;
  bool pricesSeen = false;
  bool readingClothes = false;
  for (const std::string& piece : linePieces(textModeText(bytes))) {
    std::vector<std::string> tokens = tokensOf(piece);
    // tokensOf never yields an empty token, so the first character exists.
    if (tokens.empty() || tokens[0][0] == '#') continue;
    if (tokens[0] == "section") {
      if (tokens.size() < 2) continue;
      if (sameIgnoringAsciiCase(tokens[1], "prices")) {
        pricesSeen = true;
      } else if (pricesSeen && sameIgnoringAsciiCase(tokens[1], "Clothes")) {
        // From here on further section lines change nothing; only an end line or the end of the
        // text stops the taking.
        readingClothes = true;
      }
      continue;
    }
    if (!readingClothes) continue;
    if (tokens[0] == "end") break;
    if (tokens.size() < 4) continue;
    std::int32_t slot = slotNumber(tokens[3]);
    // Asked for before the slot is checked, because the order of keys asked for is compared too:
    // "hat 5 red 18" asks for hat and is dropped, "hat 5 red 17" asks for red as well if hat is
    // flagged.
    std::uint32_t itemKey = keyOf(tokens[0]);
    if (slot < 0 || slot > 17) continue;
    if (lookUp(items, itemKey) != Listing::kFlagged) continue;
    catalogue[static_cast<std::size_t>(slot)].emplace_back(itemKey, keyOf(tokens[2]));
  }
  return catalogue;
}

}  // namespace wardrift::plain
