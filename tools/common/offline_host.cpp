/*
 * Answers host queries from memory. Names are numbered as they are first hashed, and an item table
 * takes its keys from the same numbering, so keys of one object mean nothing to another.
 */
#include "tools/common/offline_host.h"

#include <algorithm>

#include "host/host_addresses.h"

namespace wardrift {

Key OfflineHost::hashKey(const char* text) {
  // The next key is the count of names plus one: the first text gets 1, the second 2, and a
  // repeated text keeps the key it has.
  auto [it, added] = keys_.try_emplace(text, static_cast<Key>(names_.size() + 1));
  if (added) names_.push_back(it->first);
  return it->second;
}

const std::string& OfflineHost::nameOf(Key key) const {
  static const std::string unknown = "?";
  return key >= 1 && key <= names_.size() ? names_[key - 1] : unknown;
}

void OfflineHost::useItemTable(std::vector<std::pair<std::string, std::uint8_t>> items,
                               std::uint32_t itemCount) {
  haveItemTable_ = true;
  itemCount_ = itemCount;
  // The host's table has 560 positions; unused ones hold key 0, which no
  // name is given.
  itemKeys_.assign(host::kItemTableSize, 0);
  itemFlags_.assign(host::kItemTableSize, 0);
  for (std::size_t i = 0; i < items.size() && i < host::kItemTableSize; ++i) {
    itemKeys_[i] = hashKey(items[i].first.c_str());
    itemFlags_[i] = items[i].second;
  }
}

void OfflineHost::useCodeImage(std::vector<std::uint8_t> image, HostAddress base) {
  image_ = std::move(image);
  imageBase_ = base;
}

ItemLookup OfflineHost::lookupItem(Key key) {
  if (!haveItemTable_) return ItemLookup::kFlagged;
  return findInItemTable(itemCount_, itemKeys_.data(), itemFlags_.data(), key);
}

bool OfflineHost::readCode(HostAddress address, std::uint8_t* out, std::size_t size) {
  // As in the game's process: only bytes of the executable's image are there.
  std::uint64_t begin = address;
  // The start is tested first, since the unsigned subtraction would wrap below the base. With 16
  // bytes at base 0x1000, 4 bytes at 0x100C fit (12 + 4 = 16), but at 0x100D they do not.
  if (begin < imageBase_ || begin - imageBase_ + size > image_.size()) return false;
  std::copy_n(image_.begin() + static_cast<std::ptrdiff_t>(begin - imageBase_), size, out);
  return true;
}

}  // namespace wardrift
