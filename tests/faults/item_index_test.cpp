// The reader's index of the item table: the same verdict as the table's own
// lookup for every key, however the keys crowd its places.
#include <gtest/gtest.h>

#include "catalogue/item_index.h"
#include "support/quiet_host.h"

namespace wardrift {
namespace {

ItemLookup tableVerdict(const QuietHost& host, Key key) {
  return findInItemTable(host.itemCount, host.itemKeys.data(), host.itemFlags.data(), key);
}

// Every key from 0 to 4999 against the table's own lookup.
void expectTheTablesVerdicts(QuietHost& host) {
  const ItemIndex index(host);
  for (Key key = 0; key < 5000; ++key) {
    ASSERT_EQ(index.lookup(key), tableVerdict(host, key)) << "key " << key;
  }
}

TEST(ItemIndex, GivesTheTablesVerdictForAFullTableOfCrowdedKeys) {
  // Keys 0, 3, 6, ...: neighbours in place order; flags alternate.
  QuietHost host;
  for (std::uint32_t i = 0; i < host::kItemTableSize; ++i) {
    host.itemKeys[i] = 3 * i;
    host.itemFlags[i] = i % 2;
  }
  host.itemCount = host::kItemTableSize;
  expectTheTablesVerdicts(host);
}

TEST(ItemIndex, KeysThatShareTheirTopBitsStillGetTheirOwnVerdicts) {
  // Keys differing only in their low bits, which the place's hash sees least.
  QuietHost host;
  for (std::uint32_t i = 0; i < host::kItemTableSize; ++i) {
    host.itemKeys[i] = 0xABC00000u + i;
    host.itemFlags[i] = i % 3 == 0 ? 0 : 7;
  }
  host.itemCount = 0xFFFFFFFFu;
  const ItemIndex index(host);
  for (Key key = 0xABC00000u; key < 0xABC00000u + 1000; ++key) {
    ASSERT_EQ(index.lookup(key), tableVerdict(host, key)) << "key " << key;
  }
}

struct TableCase {
  const char* name;
  std::uint32_t itemCount;
};

class ItemIndexOfCount : public testing::TestWithParam<TableCase> {};

TEST_P(ItemIndexOfCount, IndexesOnlyTheFirstMinOfItemCountAnd560Positions) {
  // Key 42 repeated: unflagged at position 5, flagged at 9; key 7 at 559 only.
  QuietHost host;
  for (std::uint32_t i = 0; i < host::kItemTableSize; ++i) host.itemKeys[i] = 1000 + i;
  host.itemKeys[5] = 42;
  host.itemKeys[9] = 42;
  host.itemFlags[9] = 1;
  host.itemKeys[559] = 7;
  host.itemFlags[559] = 1;
  host.itemCount = GetParam().itemCount;
  expectTheTablesVerdicts(host);
}

INSTANTIATE_TEST_SUITE_P(Counts, ItemIndexOfCount,
                         testing::Values(TableCase{"Zero", 0}, TableCase{"BelowTheRepeat", 7},
                                         TableCase{"Between", 6}, TableCase{"AllBut559", 559},
                                         TableCase{"Exactly560", 560},
                                         TableCase{"TopBitSet", 0x80000000u}),
                         [](const auto& param) { return std::string(param.param.name); });

// A host that shows no table: the index asks it key by key.
class AskedHost final : public HostGame {
 public:
  HostAddress findPlayer(std::int32_t) override { return 0; }
  std::uint16_t kindIndex(HostAddress) override { return 0; }
  HostAddress playerData(HostAddress) override { return 0; }
  HostAddress clothingDesc(HostAddress) override { return 0; }
  Key hashKey(const char*) override { return 0; }
  void setClothingSlot(HostAddress, Key, Key, std::uint32_t) override {}
  void rebuildPlayer(HostAddress, std::uint32_t) override {}
  ItemLookup lookupItem(Key key) override {
    ++asked;
    return key == 5 ? ItemLookup::kFlagged : ItemLookup::kNotListed;
  }
  bool readCode(HostAddress, std::uint8_t*, std::size_t) override { return false; }
  std::size_t executablePath(std::span<PathChar>) override { return 0; }
  int asked = 0;
};

TEST(ItemIndex, AsksAHostThatShowsNoTableForEachKey) {
  AskedHost host;
  const ItemIndex index(host);
  EXPECT_EQ(index.lookup(5), ItemLookup::kFlagged);
  EXPECT_EQ(index.lookup(6), ItemLookup::kNotListed);
  EXPECT_EQ(host.asked, 2);
}

}  // namespace
}  // namespace wardrift
