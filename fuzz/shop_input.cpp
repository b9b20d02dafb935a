/*
 * Splits one fuzz input into a shop file and an item table that fits it, so that lookups by the
 * readers often hit. The same input gives the same table, since all chance comes from the seed it
 * carries.
 */
#include "shop_input.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

namespace wardrift::fuzz {

ShopInput splitShopInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  ShopInput split{};
  // Integers are taken from the end of the data, so these come before the rest is consumed: 20
  // bytes leave a file of 8. Bytes that a short input lacks count as 0.
  split.itemCount = input.ConsumeIntegral<std::uint32_t>();
  split.tableSeed = input.ConsumeIntegral<std::uint64_t>();
  split.file = input.ConsumeRemainingBytes<std::uint8_t>();
  return split;
}

namespace {

// SplitMix64: a few operations per number, where seeding a Mersenne Twister
// for every input would cost more than reading the file.
class Chance {
 public:
  explicit Chance(std::uint64_t seed) : state_(seed) {}
  std::uint64_t operator()() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_;
};

}  // namespace

void fillItemTable(SubstituteHost& host, const ShopInput& input) {
  Chance chance(input.tableSeed);
  constexpr std::string_view kDelimiters = " \t,\r\n";
  std::string_view text = input.text();
  std::size_t position = 0;
  for (std::size_t at = 0; at < text.size() && position < host.itemKeys.size();) {
    std::size_t lineEnd = text.find('\n', at);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    std::string_view line = text.substr(at, lineEnd - at);
    at = lineEnd + 1;
    std::size_t begin = line.find_first_not_of(kDelimiters);
    if (begin == std::string_view::npos) continue;
    // When the name runs to the end of the line the length is huge, and substr cuts it to what is
    // there.
    std::string_view name = line.substr(begin, line.find_first_of(kDelimiters, begin) - begin);
    // One roll settles both key and flag: 7 keeps the name's key and gives flag 7 >> 8 = 0, while
    // 1280 replaces the key and gives flag 5.
    std::uint64_t roll = chance();
    host.itemKeys[position] =
        roll % 8 == 0 ? static_cast<Key>(roll >> 32) : SubstituteHost::keyOf(name);
    host.itemFlags[position] = roll % 3 == 0 ? 0 : static_cast<std::uint8_t>(roll >> 8);
    ++position;
  }
  // Taken as it comes, so it may be below the positions filled or beyond the table's end.
  host.itemCount = input.itemCount;
}

plain::ItemTable plainItemTable(const SubstituteHost& host) {
  // The spans view the host's own arrays, so the host must outlive the result.
  return {host.itemCount, host.itemKeys, host.itemFlags};
}

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

}  // namespace wardrift::fuzz
