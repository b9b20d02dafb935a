#include "tools/catalogue/draw.h"

#include <gtest/gtest.h>

#include "shuffle/shuffle_slots.h"

namespace wardrift {
namespace {

// An index drawn from raw engine outputs, worked out without the draw's own
// code: for a range that is a power of two every output is taken and the
// index is its top bits; for the range 3 only the output 0 would be drawn
// again, and the index is the third of the 32-bit span that the output is in.
std::uint32_t modelIndex(std::mt19937& raw, std::uint32_t range) {
  std::uint32_t x = raw();
  if (range == 3) {
    EXPECT_NE(x, 0u) << "the model does not cover a drawn-again output";
    return x < 0x55555556u ? 0 : x < 0xAAAAAAABu ? 1 : 2;
  }
  std::uint32_t bits = 0;
  while ((1u << bits) < range) ++bits;
  EXPECT_EQ(1u << bits, range) << "the model covers powers of two and 3 only";
  return bits == 0 ? 0 : x >> (32 - bits);
}

// Slot 17 takes an entry when v * 2^-53 < 0.2 for the 53-bit v made of two
// outputs; 0.2 as a double lies just above 2^53 / 5, so that is 5 * v < 2^53.
bool modelSlot17TakesAnEntry(std::mt19937& raw) {
  std::uint64_t first = raw();
  std::uint64_t second = raw();
  std::uint64_t v = second * (std::uint64_t{1} << 21) + (first >> 11);
  return 5 * v < (std::uint64_t{1} << 53);
}

std::string nameOfEntry(std::uint32_t slot, std::uint32_t index) {
  return "item" + std::to_string(slot) + "_" + std::to_string(index) + "/part" +
         std::to_string(slot) + "_" + std::to_string(index);
}

TEST(DrawOutfit, AgreesWithAModelOfTheRawEngineOutputsOverManyOutfits) {
  // Entries per slot: ranges 2, 3, 1, 4, 8, 1, 2 and, for slot 17, 4.
  const std::uint32_t entries[kSlotCount] = {1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 7, 0, 1, 4};
  OfflineHost host;
  ClothesCatalogue catalogue;
  for (std::uint32_t slot = 0; slot < kSlotCount; ++slot) {
    for (std::uint32_t i = 0; i < entries[slot]; ++i) {
      std::string item = "item" + std::to_string(slot) + "_" + std::to_string(i);
      std::string part = "part" + std::to_string(slot) + "_" + std::to_string(i);
      ASSERT_TRUE(catalogue[slot].append({host.hashKey(item.c_str()), host.hashKey(part.c_str())}));
    }
  }

  std::mt19937 engine(2026);
  std::mt19937 raw(2026);
  int slot17Entries = 0;
  for (int outfit = 0; outfit < 500; ++outfit) {
    std::string expected;
    for (const ShuffleSlot& row : kShuffleSlots) {
      std::uint32_t n = entries[row.slot];
      std::uint32_t index = n;
      if (row.slot != 17) {
        index = modelIndex(raw, n + 1);
      } else if (n > 0 && modelSlot17TakesAnEntry(raw)) {
        index = modelIndex(raw, n);
        ++slot17Entries;
      }
      if (!expected.empty()) expected += '\t';
      if (index < n) {
        expected += nameOfEntry(row.slot, index);
      } else if (row.defaultItemName != nullptr) {
        expected += std::string(row.defaultItemName) + "/" + row.defaultPartName;
      } else {
        expected += "-";
      }
    }
    ASSERT_EQ(drawOutfit(catalogue, host, engine), expected + "\n") << "outfit " << outfit;
  }
  // Both ways of slot 17 were walked.
  EXPECT_GT(slot17Entries, 50);
  EXPECT_LT(slot17Entries, 150);
}

TEST(DrawOutfit, GivesTheDefaultsForAnEmptyCatalogueAfterOneOutputPerDrawingSlot) {
  OfflineHost host;
  ClothesCatalogue catalogue;
  std::mt19937 engine(7);
  EXPECT_EQ(drawOutfit(catalogue, host, engine),
            "player_torso/torso\tplayer_legs/legs\tfoot/feet\t-\t-\t-\t-\t-\n");
  // Seven rows draw from a range of 1; slot 17 without entries draws nothing.
  std::mt19937 reference(7);
  reference.discard(7);
  EXPECT_EQ(engine, reference);
}

}  // namespace
}  // namespace wardrift
