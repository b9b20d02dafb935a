/*
 * Compares two words in lower case, walks past their common start, and tests whether what follows
 * fits a single edit.
 */
#include "tools/catalogue/near_words.h"

#include <string>

namespace wardrift {
namespace {

std::string lowered(std::string_view text) {
  std::string low(text);
  for (char& c : low) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return low;
}

}  // namespace

bool oneLetterAway(std::string_view text, std::string_view word) {
  std::string a = lowered(text);
  std::string b = lowered(word);
  if (a.size() < b.size()) std::swap(a, b);
  if (a.size() - b.size() > 1) return false;
  std::size_t i = 0;
  while (i < b.size() && a[i] == b[i]) ++i;
  // "shoes" and "shes" part at i = 2; skipping the longer word's "o" leaves "es" in both.
  if (a.size() != b.size()) return a.compare(i + 1, std::string::npos, b, i) == 0;
  if (i == a.size()) return false;  // the same word
  if (a.compare(i + 1, std::string::npos, b, i + 1) == 0) return true;
  // A swap needs two letters left; then i + 2 is at most the size, as compare requires.
  return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] &&
         a.compare(i + 2, std::string::npos, b, i + 2) == 0;
}

bool isNearName(std::string_view text, std::string_view name) {
  return text != name && (lowered(text) == lowered(name) || oneLetterAway(text, name));
}

}  // namespace wardrift
