// Tokens of a line piece: the longest runs of bytes outside " \t,\r\n". The
// piece's text ends at its first NUL byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace wardrift {

class Tokenizer {
 public:
  // Tokenises `text` in place: each token handed out is NUL-terminated by
  // overwriting the delimiter after it.
  explicit Tokenizer(char* text) : pos_(text) {}

  // The next token, or nullptr when the text has no more.
  char* next();
  // The next token with its length (its text NUL-terminated all the same);
  // empty when the text has no more.
  std::string_view nextView() {
    const char* token = next();
    return token == nullptr ? std::string_view() : std::string_view(token, length_);
  }

 private:
  char* pos_;
  std::size_t length_ = 0;  // of the token next() last handed out
};

// Whether `c` separates tokens: space, tab, comma, CR or LF.
bool isTokenDelimiter(char c);

// Compares whole tokens byte for byte, ignoring case for ASCII A to Z only.
bool equalsIgnoringAsciiCase(const char* token, const char* word);

// Reads a slot number: optional leading white space, one optional sign, then
// decimal digits up to the first other byte; no digit gives 0, and a value
// beyond the signed 32-bit range becomes the nearest limit.
std::int32_t readSlotNumber(const char* token);

}  // namespace wardrift
