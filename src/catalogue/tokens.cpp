#include "catalogue/tokens.h"

#include <array>
#include <limits>

namespace wardrift {
namespace {

// What each byte is to the tokenizer, looked up rather than compared.
enum ByteKind : std::uint8_t { kTokenByte, kDelimiter, kTextEnd };

constexpr std::array<ByteKind, 256> kByteKinds = [] {
  std::array<ByteKind, 256> kinds{};
  for (unsigned char c : {' ', '\t', ',', '\r', '\n'}) kinds[c] = kDelimiter;
  kinds[0] = kTextEnd;
  return kinds;
}();

ByteKind kindOf(char c) {
  return kByteKinds[static_cast<unsigned char>(c)];
}

char lowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The value of a decimal digit; 10 or more for any other byte.
unsigned digitOf(char c) {
  return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0';
}

bool isSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

bool isTokenDelimiter(char c) {
  return kindOf(c) == kDelimiter;
}

char* Tokenizer::next() {
  // A local cursor: the loops' reads of char may alias pos_ itself, which the
  // compiler would otherwise store back at every byte.
  char* at = pos_;
  // Both loops look at several bytes a step: one taken branch per step rather
  // than one per byte. A byte is read only after the one before it proved a
  // delimiter or a token byte, which the text's NUL never is, so nothing past
  // that NUL is read. Runs of delimiters are short: two a step.
  for (;; at += 2) {
    if (kindOf(at[0]) != kDelimiter) break;
    if (kindOf(at[1]) != kDelimiter) {
      at += 1;
      break;
    }
  }
  if (*at == '\0') {
    pos_ = at;
    return nullptr;
  }
  char* token = at;
  for (;; at += 4) {
    if (kindOf(at[0]) != kTokenByte) break;
    if (kindOf(at[1]) != kTokenByte) {
      at += 1;
      break;
    }
    if (kindOf(at[2]) != kTokenByte) {
      at += 2;
      break;
    }
    if (kindOf(at[3]) != kTokenByte) {
      at += 3;
      break;
    }
  }
  length_ = static_cast<std::size_t>(at - token);
  if (*at != '\0') *at++ = '\0';
  pos_ = at;
  return token;
}

bool equalsIgnoringAsciiCase(const char* token, const char* word) {
  for (; *token != '\0' && *word != '\0'; ++token, ++word) {
    if (lowerAscii(*token) != lowerAscii(*word)) return false;
  }
  return *token == *word;
}

std::int32_t readSlotNumber(const char* token) {
  // A slot is mostly one or two digits and nothing more: read those at once.
  // A byte is read only after the one before it proved a digit.
  if (unsigned first = digitOf(token[0]); first < 10) {
    unsigned second = digitOf(token[1]);
    if (second >= 10 && token[1] == '\0') return static_cast<std::int32_t>(first);
    if (second < 10 && token[2] == '\0') return static_cast<std::int32_t>(first * 10 + second);
  }
  while (isSpace(*token)) ++token;
  bool negative = *token == '-';
  if (*token == '+' || *token == '-') ++token;
  // Accumulate the magnitude, stopping once it is past every 32-bit value.
  constexpr std::int64_t kBeyond = std::int64_t{1} << 32;
  std::int64_t value = 0;
  for (; *token >= '0' && *token <= '9'; ++token) {
    if (value < kBeyond) value = value * 10 + (*token - '0');
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

}  // namespace wardrift
