// The plug-in's shop file reader against the plain one: for every input both
// must give the same catalogue from the same item table and key function,
// and ask the host for the same keys in the same order. The plug-in's reader
// reads each input twice: in its own blocks, and in blocks of 1 to 16 bytes
// (picked by the input), so that nearly every piece crosses a block boundary.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalogue/load_catalogue.h"
#include "plain_reader.h"
#include "shop_input.h"
#include "support/substitute_host.h"

namespace wardrift::fuzz {
namespace {

void requireSameCatalogue(const ClothesCatalogue& real, const plain::Catalogue& plain) {
  for (std::uint32_t slot = 0; slot < kSlotCount; ++slot) {
    bool same = real[slot].size() == plain[slot].size();
    for (std::size_t i = 0; same && i < real[slot].size(); ++i) {
      same = real[slot][i].itemKey == plain[slot][i].first &&
             real[slot][i].partKey == plain[slot][i].second;
    }
    if (same) continue;
    std::fprintf(stderr, "slot %u: the reader took %zu picks, the plain reader %zu\n", slot,
                 real[slot].size(), plain[slot].size());
    require(false, "both readers give the same catalogue");
  }
}

void requireSameKeysAsked(const std::vector<HostCall>& calls,
                          const std::vector<std::string>& plain) {
  std::vector<std::string> real;
  for (const HostCall& call : calls) {
    if (call.routine == HostCall::Routine::kHashKey) real.push_back(call.text);
  }
  if (real == plain) return;
  std::fprintf(stderr, "the reader asked for %zu keys, the plain reader %zu\n", real.size(),
               plain.size());
  require(false, "both readers ask for the same keys in the same order");
}

}  // namespace
}  // namespace wardrift::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wardrift;
  using namespace wardrift::fuzz;
  ShopInput input = splitShopInput(data, size);
  SubstituteHost host;
  fillItemTable(host, input);

  std::vector<std::string> plainKeysAsked;
  plain::Catalogue plain =
      plain::readShopFile(input.file, plainItemTable(host), [&](const std::string& name) {
        plainKeysAsked.push_back(name);
        return SubstituteHost::keyOf(name);
      });

  for (std::size_t blockBytes : {kReadBlockBytes, std::size_t{1} + (input.tableSeed >> 60)}) {
    ClothesCatalogue real;
    MemoryByteSource source(input.file);
    host.calls.clear();
    readCatalogue(source, real, host, nullptr, blockBytes);
    requireSameCatalogue(real, plain);
    requireSameKeysAsked(host.calls, plainKeysAsked);
  }
  return 0;
}
