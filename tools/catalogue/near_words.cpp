/*
 * Compares two words from the front up to their first difference, then tests whether one edit
 * there makes the rest equal.
 */
#include "tools/catalogue/near_words.h"

#include <algorithm>
#include <utility>

namespace wardrift {
namespace {

char lowered(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameLetter(char a, char b) {
  return lowered(a) == lowered(b);
}

// Whether `a` from `i` on equals `b` from `j` on, ignoring ASCII case.
bool sameTail(std::string_view a, std::size_t i, std::string_view b, std::size_t j) {
  // An index past the end counts as an empty tail, where substr alone would throw.
  return sameIgnoringAsciiCase(a.substr(std::min(i, a.size())), b.substr(std::min(j, b.size())));
}

}  // namespace

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), sameLetter);
}

bool oneLetterAway(std::string_view text, std::string_view word) {
  std::string_view a = text;
  std::string_view b = word;
  // With the longer word in `a`, a letter added and a letter left out are one case.
  if (a.size() < b.size()) std::swap(a, b);
  if (a.size() - b.size() > 1) return false;
  std::size_t i = 0;
  while (i < b.size() && sameLetter(a[i], b[i])) ++i;
  // "sword" and "sord" part at 1; skipping the "w" leaves "ord" in both.
  if (a.size() != b.size()) return sameTail(a, i + 1, b, i);
  if (i == a.size()) return false;  // the same word
  if (sameTail(a, i + 1, b, i + 1)) return true;
  // Two neighbours swapped: "sowrd" and "sword" part at 1, the pair matches crosswise, and "rd"
  // remains.
  return i + 1 < a.size() && sameLetter(a[i], b[i + 1]) && sameLetter(a[i + 1], b[i]) &&
         sameTail(a, i + 2, b, i + 2);
}

bool isNearName(std::string_view text, std::string_view name) {
  return text != name && (sameIgnoringAsciiCase(text, name) || oneLetterAway(text, name));
}

}  // namespace wardrift
