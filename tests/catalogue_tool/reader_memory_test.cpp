// The catalogue tool with the reader's memory failing: its own program, whose
// reader memory can be told to fail (the plug-in's code has no other
// allocation to fail).
#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <string_view>
#include <vector>

#include "faults/counting_memory.h"
#include "tools/catalogue/shop_reading.h"

namespace wardrift {
namespace {

constexpr std::string_view kShop =
    "section prices\nsection Clothes\ntorso_a, x, torso_a, 0\nlegs_a, x, legs_a, 2\n"
    "hat, x, hat, 17\nend\n";

// Each request of the reader's memory in turn fails, up to the first read that
// makes no request beyond it: the block the pieces are cut from, the reader's
// own block, each list's growth.
TEST(ShopReadingMemory, EveryFailedReaderRequestIsAnErrorNotAShorterFile) {
  std::size_t failedRequests = 0;
  for (std::size_t request = 1;; ++request) {
    OfflineHost host;
    bool threw = false;
    counting_memory::arm(request);
    try {
      readShop("shop.dat", std::vector<std::uint8_t>(kShop.begin(), kShop.end()), std::nullopt,
               host);
    } catch (const std::bad_alloc&) {
      threw = true;
    }
    bool failed = counting_memory::failed();
    counting_memory::disarm();
    if (!failed) break;
    EXPECT_TRUE(threw) << "request " << request;
    ++failedRequests;
  }
  EXPECT_GE(failedRequests, 3u);
}

}  // namespace
}  // namespace wardrift
