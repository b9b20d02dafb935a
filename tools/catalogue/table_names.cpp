#include "tools/catalogue/table_names.h"

#include <algorithm>
#include <limits>

#include "tools/catalogue/near_words.h"

namespace wardrift {
namespace {

constexpr std::uint64_t kBase = 1099511628211u;

std::uint64_t letter(char c) {
  return static_cast<std::uint8_t>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) + 1u;
}

// Hashes of `text` in small letters: of the whole, and of the text with each
// of its letters left out in turn, each in constant time from the hashes of
// its beginnings and the powers of the base.
class TextHashes {
 public:
  explicit TextHashes(std::string_view text) : prefix_(text.size() + 1), power_(text.size() + 1) {
    power_[0] = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
      prefix_[i + 1] = prefix_[i] * kBase + letter(text[i]);
      power_[i + 1] = power_[i] * kBase;
    }
  }

  std::size_t size() const { return prefix_.size() - 1; }
  std::uint64_t whole() const { return prefix_.back(); }
  std::uint64_t without(std::size_t i) const {
    return prefix_[i] * power_[size() - 1 - i] + range(i + 1, size());
  }

 private:
  std::uint64_t range(std::size_t from, std::size_t to) const {
    return prefix_[to] - prefix_[from] * power_[to - from];
  }

  std::vector<std::uint64_t> prefix_;
  std::vector<std::uint64_t> power_;
};

void addAll(std::vector<std::uint32_t>& found,
            const std::vector<std::pair<std::uint64_t, std::uint32_t>>& keys, std::uint64_t hash) {
  auto first = std::lower_bound(keys.begin(), keys.end(), std::pair{hash, std::uint32_t{0}});
  for (; first != keys.end() && first->first == hash; ++first) found.push_back(first->second);
}

}  // namespace

TableNames::TableNames(const ItemTableLines& positions) : positions_(positions) {
  byName_.reserve(positions.size());
  for (std::uint32_t i = 0; i < positions.size(); ++i) byName_.emplace_back(positions[i].first, i);
  std::sort(byName_.begin(), byName_.end());
  // Each name once, at its first position: a name the table holds many
  // times is one candidate.
  for (std::size_t at = 0; at < byName_.size(); ++at) {
    if (at > 0 && byName_[at].first == byName_[at - 1].first) continue;
    auto [name, i] = byName_[at];
    TextHashes hashes(name);
    whole_.emplace_back(hashes.whole(), i);
    for (std::size_t left = 0; left < hashes.size(); ++left) {
      shortened_.emplace_back(hashes.without(left), i);
    }
  }
  std::sort(whole_.begin(), whole_.end());
  std::sort(shortened_.begin(), shortened_.end());
}

std::vector<std::uint32_t> TableNames::positionsOf(std::string_view name) const {
  std::vector<std::uint32_t> found;
  auto first = std::lower_bound(byName_.begin(), byName_.end(), std::pair{name, std::uint32_t{0}});
  for (; first != byName_.end() && first->first == name; ++first)
    found.push_back(first->second + 1);
  return found;
}

std::optional<std::string_view> TableNames::nearName(std::string_view text) const {
  // Candidates by their hashes: the same name in other case, one with a
  // letter more or less, or one whose letter at some place differs (or is
  // swapped with its neighbour); each then checked letter by letter.
  TextHashes hashes(text);
  std::vector<std::uint32_t> candidates;
  addAll(candidates, whole_, hashes.whole());
  addAll(candidates, shortened_, hashes.whole());
  for (std::size_t left = 0; left < hashes.size(); ++left) {
    addAll(candidates, whole_, hashes.without(left));
    addAll(candidates, shortened_, hashes.without(left));
  }
  std::uint32_t best = std::numeric_limits<std::uint32_t>::max();
  for (std::uint32_t i : candidates) {
    if (i < best && isNearName(positions_[i].first, text)) best = i;
  }
  if (best == std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return positions_[best].first;
}

}  // namespace wardrift
