// How the shop file targets read one fuzz input: the last 12 bytes pick the
// item table (its count and a seed), the rest is the shop file.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "plain_reader.h"
#include "support/substitute_host.h"

namespace wardrift::fuzz {

struct ShopInput {
  std::uint32_t itemCount;
  std::uint64_t tableSeed;
  std::vector<std::uint8_t> file;

  std::string_view text() const {
    return {reinterpret_cast<const char*>(file.data()), file.size()};
  }
};

ShopInput splitShopInput(const std::uint8_t* data, std::size_t size);

// The item table: the first token of each line, in order, fills the
// positions (so that names match and repeat as in the file); the seed swaps
// some keys for random ones and picks the flags, many of them 0.
void fillItemTable(SubstituteHost& host, const ShopInput& input);

// The host's item table as the plain reader takes it.
plain::ItemTable plainItemTable(const SubstituteHost& host);

// Stops the run, naming what does not hold.
void require(bool holds, const char* what);

}  // namespace wardrift::fuzz
